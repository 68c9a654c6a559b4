#pragma once
// A zone in front of a ticket barrier: the barrier's animator runs while something stands
// still in the zone (a car waiting for its ticket) and holds its pose whenever nothing
// does, so the closed arm stays solid for a car that drives on without waiting.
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
