#pragma once
// The configuration of the start-up services (content/config.json): ad unit ids and
// banner anchors, the test switch with the sample unit ids, the consent test device and
// the web addresses the menus open.
#include <string>

#include "engine/services/AdTypes.h"
#include "game/ads/TestAdUnitIds.h"

struct ServicesConfig {
    bool isShowTestAds = false;
    TestAdUnitIds testAdUnitIds;
    std::string bannerAdUnitId;
    engine::AdAnchor bannerAdPosition = engine::AdAnchor::Bottom;
    std::string rectBannerAdUnitId;
    engine::AdAnchor rectBannerAdPosition = engine::AdAnchor::Center;
    std::string nonVideoInterstitialAdUnitId;
    std::string videoInterstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string rewardedInterstitialAdUnitId;
    std::string appOpenAdUnitId;
    std::string consentTestDeviceHashedId;
    std::string rateUsUrl;
    std::string moreGamesUrl;
    std::string privacyPolicyUrl;
};

// Reads and checks the file; errors are content::ContentError naming the file, the
// field and what is wrong.
ServicesConfig loadServicesConfig(const std::string& file);
ServicesConfig parseServicesConfig(const std::string& text, const std::string& file);
