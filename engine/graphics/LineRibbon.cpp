/*
 * Compares the whole list first, so setting equal points leaves the version unchanged.
 */
#include "engine/graphics/LineRibbon.h"

namespace engine {

void LineRibbon::setPoints(std::vector<RibbonPoint> points) {
    if (points == points_) return;
    points_ = std::move(points);
    ++version_;
}

}  // namespace engine
