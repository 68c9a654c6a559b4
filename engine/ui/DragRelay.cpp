/*
 * Forwards the three drag events, looking the target up again for each through a weak reference.
 */
#include "engine/ui/DragRelay.h"

namespace engine {

DragHandler* DragRelay::target() const {
    // An expired, inactive or disabled target, or one that is no DragHandler, gives null and the
    // event is dropped.
    Component* c = target_.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<DragHandler*>(c) : nullptr;
}

void DragRelay::onBeginDrag(const PointerEvent& e) {
    if (auto* t = target()) t->onBeginDrag(e);
}
void DragRelay::onDrag(const PointerEvent& e) {
    if (auto* t = target()) t->onDrag(e);
}
void DragRelay::onEndDrag(const PointerEvent& e) {
    if (auto* t = target()) t->onEndDrag(e);
}

}  // namespace engine
