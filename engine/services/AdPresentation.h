#pragma once
// A full-screen ad on screen, as the renderer draws it: a clearly labelled sample ad
// with its format, a countdown and a close button.
#include <algorithm>
#include <string>

#include "engine/services/AdTypes.h"

namespace engine {

struct FullScreenPresentation {
    AdFormat format = AdFormat::Interstitial;
    std::string title;    // "Sample interstitial", ...
    std::string unitId;
    double durationSeconds = 0;
    double elapsedSeconds = 0;  // real time since it opened
    bool rewarded = false;      // pays `reward` when watched to the end
    AdReward reward;
    bool rewardEarned = false;
    ScreenRect screen;          // the whole screen
    ScreenRect closeButton;

    double remainingSeconds() const { return std::max(0.0, durationSeconds - elapsedSeconds); }
    bool watchedToEnd() const { return elapsedSeconds >= durationSeconds; }
};

}  // namespace engine
