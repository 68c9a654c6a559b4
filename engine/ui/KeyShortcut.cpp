#include "engine/ui/KeyShortcut.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace engine {

void KeyShortcut::update() {
    const Input& input = object().engine().input();
    if (std::none_of(keys.begin(), keys.end(), [&](Key k) { return input.keyPressed(k); })) return;
    for (Button* b : targets) {
        if (b && b->object().activeInHierarchy() && b->isActiveAndEnabled() && b->interactable()) {
            b->click();
            return;
        }
    }
}

}  // namespace engine
