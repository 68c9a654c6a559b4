/*
 * The setters and click() go through apply(), which brings the graphic, the stored state, the
 * group and the listeners into line.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::setIsOn(bool on) { apply(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { apply(on, false); }

void Toggle::apply(bool on, bool notify) {
    // Done before the early return, so the graphic is corrected even when the value stays the
    // same.
    if (graphic) graphic->setEnabled(on);
    if (isOn_ == on) return;
    isOn_ = on;
    // The others go off before this toggle's own listeners run.
    if (on && group_) group_->turnOthersOff(*this, notify);
    if (notify) onValueChanged.invoke(on);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->remove(*this);
    group_ = group;
    if (group_) {
        group_->add(*this);
        if (isOn_) group_->turnOthersOff(*this, true);
    }
}

void Toggle::click() {
    if (!isActiveAndEnabled() || !interactable()) return;
    select();
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void Toggle::onPointerClick(const PointerEvent&) { click(); }

}  // namespace engine
