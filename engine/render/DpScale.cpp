/*
 * Derives the dp scale from the window's shorter side.
 */
#include "engine/render/DpScale.h"

#include <algorithm>

namespace engine {

DpScale DpScale::forWindow(int width, int height) {
    DpScale s;
    // At least 1, so a zero-sized window cannot cause a division by zero.
    float shortSide = static_cast<float>(std::max(1, std::min(width, height)));
    s.pixelsPerDp_ = shortSide / kShortSideDp;
    s.screenDp_ = {std::max(1, width) / s.pixelsPerDp_, std::max(1, height) / s.pixelsPerDp_};
    return s;
}

}  // namespace engine
