#pragma once
// Base of the widgets a player operates (Button, Toggle, InputField, Scrollbar): the
// interactable switch, the pressed state, being the selected widget, and the colour
// tint of its target graphic for each state (the renderer draws the tinted colour).
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerPressHandler {
public:
    Graphic* targetGraphic = nullptr;  // the graphic on this object when unset
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool isPressed() const { return pressed_ && interactable_; }
    bool isSelected() const;
    // Makes this the widget the UI has selected.
    void select();

    Graphic* tintedGraphic() const;
    Color tint() const;

    // A press on an interactable widget presses and selects it.
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
