#pragma once
// The services the menu components call, each step skipped when its service is
// absent: the click sound of the scene's sound controller and the ad service that
// survives scene loads.
#include "game/ads/AdManager_KX.h"
#include "game/ads/RewardAction.h"

namespace menu {

// Plays "ButtonClick" flat on the scene's sound controller.
void playClick();
// The live ad service, or null.
AdManager_KX* adService();
// Activates the ad service's interstitial loading panel.
void openInterstitial();
// Hands `action` to the ad service's reward panel, which runs it once the reward is earned.
void offerReward(RewardAction action);

}  // namespace menu
