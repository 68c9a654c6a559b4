#pragma once
// An on/off switch. A click flips it; in a group, turning one on turns the others off,
// and a click cannot turn off the one that is on unless the group allows it. Setting
// the value from code always works, so a form can clear every toggle of a group.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    Graphic* graphic = nullptr;  // the check mark, enabled while the toggle is on
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Calls the listeners when the value changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_; }
    void setGroup(ToggleGroup* group);

    void click();
    void onPointerClick(const PointerEvent& event) override;
    void onDestroy() override { setGroup(nullptr); }

private:
    friend class ToggleGroup;
    void apply(bool on, bool notify);
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace engine
