/*
 * Shows the small banner on enable; does nothing without an AdManager_KX instance.
 */
#include "game/ads/ShowSmallBanner.h"

#include "game/ads/AdManager_KX.h"

void ShowSmallBanner::onEnable() {
    if (auto* ads = AdManager_KX::Instance) ads->ShowBannerAd();
}
