#pragma once
// An obstacle that counts hits by the player car: each counted hit costs a heart,
// vibrates the device and plays the hit sound; the fourth hit fails the level. After a
// counted hit the obstacle ignores the car for 3 s.
#include "engine/core/Component.h"

class CollisionChecker : public engine::Component {
public:
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine AllowCollision();

    bool _canCollide = false;  // true while cooling down: hits are not counted
};
