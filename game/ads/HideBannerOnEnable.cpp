/*
 * Hides the rectangle banner on enable; does nothing without an AdManager_KX instance.
 */
#include "game/ads/HideBannerOnEnable.h"

#include "game/ads/AdManager_KX.h"

void HideBannerOnEnable::onEnable() {
    if (auto* ads = AdManager_KX::Instance) ads->HideRectBannerAd();
}
