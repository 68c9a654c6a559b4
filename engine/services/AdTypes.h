#pragma once
// Plain values of the ad network interface: formats, sizes, screen anchors, requests,
// errors and rewards. Screen rectangles are in density-independent pixels with the
// origin at the top-left corner of the screen and +y down.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// What the sample ad says it is, for the overlay and the log.
std::string_view adFormatLabel(AdFormat format);

enum class AdAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// Parses "top", "bottom", "top-left", "top-right", "bottom-left", "bottom-right" or
// "center"; returns false on anything else.
bool parseAdAnchor(std::string_view text, AdAnchor& out);

struct AdSize {
    int width = 0;
    int height = 0;
    static constexpr AdSize banner() { return {320, 50}; }
    static constexpr AdSize mediumRectangle() { return {300, 250}; }
    bool operator==(const AdSize&) const = default;
};

enum class ScreenOrientation { Portrait, Landscape };

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const ScreenRect&) const = default;
};

// A plain ad request: no keywords, no extras.
struct AdRequest {};

struct AdError {
    std::string message;
};

struct AdReward {
    double amount = 0;
    std::string type;
};

}  // namespace engine
