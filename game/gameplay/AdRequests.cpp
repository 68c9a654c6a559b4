/*
 * Reaches the ad manager through its static instance and checks the panel too, so if either is
 * missing the request does nothing and gameplay carries on.
 */
#include "game/gameplay/AdRequests.h"

#include "game/ads/AdManager_KX.h"
#include "game/ads/Ad_Loading.h"

namespace ad_requests {

void showInterstitial() {
    if (auto* ads = AdManager_KX::Instance; ads && ads->InterstitialBGPanel) ads->InterstitialBGPanel->setActive(true);
}

void offerReward(RewardAction reward) {
    auto* ads = AdManager_KX::Instance;
    if (!ads || !ads->RewardBGPanel) return;
    if (auto* panel = ads->RewardBGPanel->getComponent<Ad_Loading>()) panel->SetRewardedAction(std::move(reward));
}

}  // namespace ad_requests
