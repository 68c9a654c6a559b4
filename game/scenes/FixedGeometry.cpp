/*
 * Walks the tree below a root and marks renderers as static, cutting a branch off at the first
 * object that carries another kind of component, since that component could move or repaint what
 * hangs under it.
 */
#include "game/scenes/FixedGeometry.h"

#include <vector>

#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace {

// True when `o` carries nothing but shapes, colliders and lamps: nothing of its own
// moves or repaints it.
bool holdsOnlyShapes(const engine::Object& o) {
    for (const auto& c : o.components()) {
        const engine::Component* p = c.get();
        if (!dynamic_cast<const engine::MeshRenderer*>(p) && !dynamic_cast<const engine::Collider*>(p) &&
            !dynamic_cast<const engine::Light*>(p)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void markFixedGeometry(engine::Object& root) {
    // The walk starts at the children: the root itself is neither tested nor marked, as a level's
    // root carries its own builder component.
    std::vector<engine::Object*> stack(root.children().begin(), root.children().end());
    while (!stack.empty()) {
        engine::Object* o = stack.back();
        stack.pop_back();
        // Skipping here also leaves the object's children unvisited, so a plain mesh under a rigid
        // body stays unmarked.
        if (!holdsOnlyShapes(*o)) continue;
        for (auto* r : o->getComponents<engine::MeshRenderer>()) r->isStatic = true;
        stack.insert(stack.end(), o->children().begin(), o->children().end());
    }
}
