#pragma once
// The car-reward progress display of the success panel: one tick and one line per
// reward stage; reaching a stage selects that stage's car.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CarGiveOnComplete : public engine::Component {
public:
    std::vector<engine::Object*> CarTicks;
    std::vector<engine::Object*> Lines;

    void GiveCarReward(int stage);
};
