/*
 * Hides the rectangle banner on disable; does nothing without an AdManager_KX instance.
 */
#include "game/ads/HideBannerOnDisable.h"

#include "game/ads/AdManager_KX.h"

void HideBannerOnDisable::onDisable() {
    if (auto* ads = AdManager_KX::Instance) ads->HideRectBannerAd();
}
