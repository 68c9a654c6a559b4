#pragma once
// A spinning coin on a level's route. Driving through it plays a praise clip, shows
// the pickup effect and, a second later, adds 10 coins to the saved balance.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MyCoinsPickUp : public engine::Component {
public:
    // Set in the scene.
    engine::Vec3 Rotation{};  // degrees per second per unit of Speed, about the coin's own axes
    float Speed = 0;
    engine::Object* coinAttractor = nullptr;  // the pickup effect; not a child of the coin

    void update() override;
    void onTriggerEnter(engine::Object& other) override;
    const engine::Operations& operations() const override;

    // Ends the pickup effect and credits the coin, reading the balance afresh.
    void StopParticles();

private:
    int coin = 0;  // the balance just stored
};
