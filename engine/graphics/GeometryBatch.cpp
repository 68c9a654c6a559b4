/*
 * Merges geometry into one growing mesh per combination of material, shadow casting and group,
 * then makes a child object for each. build is const and leaves the groups in place, so calling it
 * again makes a second set of children.
 */
#include "engine/graphics/GeometryBatch.h"

#include "engine/graphics/MeshRenderer.h"

namespace engine {

void GeometryBatch::add(const MaterialRef& material, const Geometry& geometry, const Placement& at,
                        bool castShadows, int group) {
    for (Group& g : groups_) {
        if (g.material == material && g.castShadows == castShadows && g.group == group) {
            g.geometry.append(geometry, at.at, at.turn);
            return;
        }
    }
    groups_.push_back({material, castShadows, group, {}});
    groups_.back().geometry.append(geometry, at.at, at.turn);
}

void GeometryBatch::build(Object& parent, const std::string& name) const {
    int n = 0;
    for (const Group& g : groups_) {
        // Skipped before n is raised, so the children's numbers run on without gaps.
        if (g.geometry.empty()) continue;
        Object& o = parent.createChild(name + std::to_string(n++));
        o.addComponent<MeshRenderer>(MeshShape::of(makeCustomMesh(g.geometry)), g.material)
            .castShadows = g.castShadows;
    }
}

int GeometryBatch::triangleCount() const {
    int n = 0;
    for (const Group& g : groups_) n += g.geometry.triangleCount();
    return n;
}

}  // namespace engine
