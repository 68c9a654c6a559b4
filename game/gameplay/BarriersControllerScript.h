#pragma once
// A zone in front of a ticket barrier: the barrier's animator runs while anything
// stays in the zone and holds its pose once the zone is empty again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BarriersControllerScript : public engine::Component {
public:
    engine::Object* scriptContainer = nullptr;  // carries the barrier's animator

    void onTriggerStay(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;

private:
    void runBarrier(bool run);
};
