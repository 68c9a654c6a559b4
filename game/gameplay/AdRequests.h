#pragma once
// What gameplay asks of the ad service; each request is skipped when the service is
// not in the process.
#include "game/ads/RewardAction.h"

namespace ad_requests {

// Activates the service's interstitial loading panel.
void showInterstitial();
// Hands `reward` to the service's reward panel, which opens and shows a rewarded ad.
void offerReward(RewardAction reward);

}  // namespace ad_requests
