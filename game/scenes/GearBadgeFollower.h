#pragma once
// The gear badge on the driving screen shows the way the car is going: "R" while the
// lever is in reverse, and also while the car reverses by holding the brake at a
// standstill (keys and pad), "D" otherwise. The lever itself is left where it is.
#include "engine/core/Component.h"

namespace engine {
class Scrollbar;
}

class GearBadgeFollower : public engine::Component {
public:
    engine::Scrollbar* gear = nullptr;
    engine::Object* driveBadge = nullptr;
    engine::Object* reverseBadge = nullptr;

    void lateUpdate() override;
};
