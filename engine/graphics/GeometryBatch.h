#pragma once
// Many pieces of geometry gathered per material and drawn as one mesh each: the
// scenery round a lot becomes a handful of renderers instead of hundreds. Pieces in
// different `group`s (parts of the lot's surroundings, say) stay apart, so that what
// lies behind the camera is left out as a whole.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/GeometryShapes.h"
#include "engine/graphics/Material.h"

namespace engine {

class GeometryBatch {
public:
    void add(const MaterialRef& material, const Geometry& geometry, const Placement& at = {},
             bool castShadows = true, int group = 0);
    // One child of `parent` per material (and shadow casting) drawing what was added
    // with it, named `name` and a number.
    void build(Object& parent, const std::string& name) const;
    int triangleCount() const;

private:
    struct Group {
        MaterialRef material;
        bool castShadows = true;
        int group = 0;
        Geometry geometry;
    };
    std::vector<Group> groups_;
};

}  // namespace engine
