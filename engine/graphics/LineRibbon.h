#pragma once
// A flat band drawn through points in world space, `width` wide, lying across the
// world's up axis (a line painted on the ground, a guide in front of a car). Each
// point carries its colour; alpha blends. Unlit, drawn over what lies under it, cast
// no shadow. The points change every frame for a guide that moves; the renderer
// rebuilds the band only when `version` moved on.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct RibbonPoint {
    Vec3 position{};
    Color color{1, 1, 1, 1};
    bool operator==(const RibbonPoint&) const = default;
};

class LineRibbon : public Component {
public:
    float width = 0.08f;  // metres

    const std::vector<RibbonPoint>& points() const { return points_; }
    // Replaces the points (fewer than two draw nothing); a change bumps `version`.
    void setPoints(std::vector<RibbonPoint> points);
    void clear() { setPoints({}); }
    std::uint64_t version() const { return version_; }

private:
    std::vector<RibbonPoint> points_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
