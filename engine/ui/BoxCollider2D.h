#pragma once
// A box on a UI object for overlap events between UI objects (a meter's needle and its
// zones). By default the box is the object's rect; it turns and scales with it. When
// two enabled boxes start to overlap and at least one is a trigger, every component of
// both objects hears onTriggerEnter2D with the other object; onTriggerExit2D follows
// when they part or one of them is disabled. The event system checks once per frame,
// after lateUpdate, in canvas space.
#include "engine/core/Component.h"
#include "engine/ui/Geometry2D.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    bool isTrigger = true;
    bool useRectSize = true;  // otherwise `size`, centred on the pivot plus `offset`
    Vec2 size{100, 100};
    Vec2 offset{};

    // The box in canvas space; false when the object has no rect.
    bool canvasQuad(Quad& out) const;
};

}  // namespace engine
