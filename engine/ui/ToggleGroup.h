#pragma once
// Keeps at most one of its toggles on.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  // whether a click may turn the last toggle off

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    bool anyOn() const;
    void onDestroy() override;

private:
    friend class Toggle;
    void add(Toggle& toggle) { toggles_.push_back(&toggle); }
    void remove(Toggle& toggle);
    void turnOthersOff(Toggle& on, bool notify);
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
