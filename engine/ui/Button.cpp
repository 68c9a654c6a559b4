/*
 * Pointer clicks and direct calls share click(), so the same checks guard both.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::click() {
    if (!isActiveAndEnabled() || !interactable()) return;
    select();
    onClick.invoke();
}

void Button::onPointerClick(const PointerEvent&) { click(); }

}  // namespace engine
