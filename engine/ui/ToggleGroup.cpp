/*
 * Holds plain pointers to toggles, which join and leave through Toggle::setGroup(), also when they
 * are destroyed.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::anyOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

void ToggleGroup::remove(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::turnOthersOff(Toggle& on, bool notify) {
    // Listeners run by apply() may change the membership, so the loop walks a copy.
    auto snapshot = toggles_;
    for (Toggle* t : snapshot) {
        if (t != &on) t->apply(false, notify);
    }
}

void ToggleGroup::onDestroy() {
    auto snapshot = toggles_;
    for (Toggle* t : snapshot) t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace engine
