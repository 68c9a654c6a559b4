/*
 * Turns a press of any of the keys into at most one button click per update. Targets are tried in
 * list order, and a null, hidden, disabled or covered one is passed over for the next.
 */
#include "engine/ui/KeyShortcut.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool KeyShortcut::reachable(const Button& button) {
    const Object& self = button.object();
    if (!self.activeInHierarchy() || !button.isActiveAndEnabled() || !button.interactable()) return false;
    const auto* rect = self.getComponent<RectTransform>();
    const EventSystem* events = EventSystem::current();
    Vec2 centre;
    if (!rect || !events || !rect->screenCentre(centre)) return true;  // nothing on screen to cover it
    const Object* hit = events->raycast(centre);
    // The hit may be a child of the button, so the walk goes up from it. A null hit skips the loop
    // and the button counts as unreachable.
    for (const Object* o = hit; o; o = o->parent())
        if (o == &self) return true;  // the button itself or one of its parts
    return false;
}

void KeyShortcut::update() {
    const Input& input = object().engine().input();
    if (std::none_of(keys.begin(), keys.end(), [&](Key k) { return input.keyPressed(k); })) return;
    for (Button* b : targets) {
        if (b && reachable(*b)) {
            b->click();
            return;
        }
    }
}

}  // namespace engine
