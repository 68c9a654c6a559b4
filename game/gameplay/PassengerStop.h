#pragma once
// A passenger waiting at the kerb, on the trigger zone the car must stand still in to
// pick them up. Standing there at walking pace or slower for `seconds` (scaled time;
// leaving the zone starts the wait over) boards the passenger: the person and the
// zone's marker go, the praise clip plays. A City run parks only once every passenger
// of its level is aboard.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PassengerStop : public engine::Component {
public:
    engine::Object* person = nullptr;  // hidden once aboard
    engine::Object* marker = nullptr;  // the painted stop, hidden once aboard
    float seconds = 1.5f;

    bool aboard() const { return aboard_; }
    // Passengers of the active level still waiting.
    static int waiting(const engine::Engine& engine);

    void onTriggerStay(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;

private:
    float stood_ = 0;
    bool aboard_ = false;
};
