#pragma once
// Hands the drags made on this widget to a component elsewhere, for a UI area that
// turns something outside the UI (a display model that follows the player's finger).
// The widget needs a graphic to be hit; a fully transparent Image will do.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class DragRelay : public Component, public DragHandler {
public:
    // `target` must derive from DragHandler; it receives drags while it is active and enabled.
    void forwardTo(Component& target) { target_ = target.weakAs(&target); }

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    DragHandler* target() const;
    Weak<Component> target_;
};

}  // namespace engine
