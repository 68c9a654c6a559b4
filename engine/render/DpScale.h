#pragma once
// Density-independent pixels of the on-screen services and window pixels. The window
// counts as a phone held sideways: its shorter side is 400 dp, so a banner covers the
// same share of the window as it would of a phone's screen.
#include "engine/core/Math.h"
#include "engine/services/AdTypes.h"

namespace engine {

class DpScale {
public:
    static constexpr float kShortSideDp = 400;

    // The scale of a window of this many pixels.
    static DpScale forWindow(int width, int height);

    float pixelsPerDp() const { return pixelsPerDp_; }
    // The whole window in dp.
    Vec2 screenDp() const { return screenDp_; }
    Vec2 toDp(Vec2 pixels) const { return pixels * (1 / pixelsPerDp_); }
    Vec2 toPixels(Vec2 dp) const { return dp * pixelsPerDp_; }
    float toPixels(float dp) const { return dp * pixelsPerDp_; }
    ScreenRect toPixels(const ScreenRect& dp) const {
        return {dp.x * pixelsPerDp_, dp.y * pixelsPerDp_, dp.width * pixelsPerDp_,
                dp.height * pixelsPerDp_};
    }

private:
    float pixelsPerDp_ = 1;
    Vec2 screenDp_{};
};

}  // namespace engine
