#pragma once
// The ad network's public sample unit ids, used instead of the game's own when test
// ads are switched on (they come from the configuration).
#include <string>

struct TestAdUnitIds {
    std::string banner;                // small and rectangle banners
    std::string interstitial;          // non-video and video interstitials
    std::string rewarded;
    std::string rewardedInterstitial;
    std::string appOpen;
};
