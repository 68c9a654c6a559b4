/*
 * The pressed and interactable flags live in the widget, while selection is read from the event
 * system, so a widget keeps no selected flag that could go stale.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    // Otherwise a widget switched off and on again while held would still show as pressed.
    if (!interactable) pressed_ = false;
}

bool Selectable::isSelected() const { return EventSystem::currentSelected() == &object(); }

void Selectable::select() {
    if (auto* events = EventSystem::current()) events->setSelected(&object());
}

Graphic* Selectable::tintedGraphic() const {
    return targetGraphic ? targetGraphic : object().getComponent<Graphic>();
}

Color Selectable::tint() const {
    if (!interactable_) return colors.disabled;
    // Tested before selection, because a press also selects the widget.
    if (pressed_) return colors.pressed;
    if (isSelected()) return colors.selected;
    return colors.normal;
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    pressed_ = true;
    select();
}

void Selectable::onPointerUp(const PointerEvent&) { pressed_ = false; }

}  // namespace engine
