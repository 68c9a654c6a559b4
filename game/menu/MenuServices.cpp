/*
 * Looks its service up afresh on every call and drops the request silently when a link is missing,
 * so callers need no checks of their own.
 */
#include "game/menu/MenuServices.h"

#include "engine/core/Object.h"
#include "game/ads/Ad_Loading.h"
#include "game/audio/MySoundController.h"

namespace menu {

void playClick() {
    if (auto* sound = MySoundController::instance) sound->PlaySound("ButtonClick", true);
}

AdManager_KX* adService() {
    AdManager_KX* ads = AdManager_KX::Instance;
    // Instance may still point at a component that has been destroyed, so a non-null pointer alone
    // is not enough.
    return ads && !ads->isDestroyed() ? ads : nullptr;
}

void openInterstitial() {
    if (auto* ads = adService(); ads && ads->InterstitialBGPanel) ads->InterstitialBGPanel->setActive(true);
}

void offerReward(RewardAction action) {
    auto* ads = adService();
    if (!ads || !ads->RewardBGPanel) return;
    if (auto* panel = ads->RewardBGPanel->getComponent<Ad_Loading>()) panel->SetRewardedAction(std::move(action));
}

}  // namespace menu
