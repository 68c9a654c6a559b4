/*
 * Turns ad formats into display labels and anchor names into enum values by fixed lookups, keeping
 * no state between calls.
 */
#include "engine/services/AdTypes.h"

#include <array>
#include <utility>

namespace engine {

std::string_view adFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Sample banner";
        case AdFormat::Interstitial: return "Sample interstitial";
        case AdFormat::Rewarded: return "Sample rewarded ad";
        case AdFormat::RewardedInterstitial: return "Sample rewarded interstitial";
        case AdFormat::AppOpen: return "Sample app-open ad";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "Sample ad";
}

bool parseAdAnchor(std::string_view text, AdAnchor& out) {
    static constexpr std::array<std::pair<std::string_view, AdAnchor>, 7> names{{
        {"top", AdAnchor::Top},
        {"bottom", AdAnchor::Bottom},
        {"top-left", AdAnchor::TopLeft},
        {"top-right", AdAnchor::TopRight},
        {"bottom-left", AdAnchor::BottomLeft},
        {"bottom-right", AdAnchor::BottomRight},
        {"center", AdAnchor::Center},
    }};
    for (auto [name, anchor] : names) {
        // The match is exact and case-sensitive: "top-left" gives TopLeft, while "Top" matches
        // nothing, returns false and leaves `out` as the caller set it.
        if (name == text) {
            out = anchor;
            return true;
        }
    }
    return false;
}

}  // namespace engine
