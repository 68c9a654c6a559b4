#pragma once
// A key (or pad button) that clicks an on-screen button: when the key is pressed, the
// first of `targets` that is shown, interactable and not covered gets a click, the same
// as a tap on it. A target counts as covered when a tap at its centre would land on
// something else (a dialog's backdrop over it), so a key never reaches a button the
// pointer cannot. Listing targets by priority lets one key mean "close the dialog on
// top" or "pause" depending on what is on screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"

namespace engine {

class Button;

class KeyShortcut : public Component {
public:
    std::vector<Key> keys;
    std::vector<Button*> targets;

    void update() override;

private:
    static bool reachable(const Button& button);
};

}  // namespace engine
