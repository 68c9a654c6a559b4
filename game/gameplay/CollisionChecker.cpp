/*
 * Turns a collision with the player's car into a hit on the stored mode's run, then starts a
 * routine that ends the cool-down.
 */
#include "game/gameplay/CollisionChecker.h"

#include "engine/core/Engine.h"
#include "game/gameplay/DrivingRun.h"

using namespace engine;

namespace {
constexpr double kCoolDownSeconds = 3;
}  // namespace

void CollisionChecker::onCollisionEnter(const Collision& collision) {
    if (_canCollide || collision.otherTag() != "Player") return;
    object().engine().device().vibrate();
    DrivingRun* run = DrivingRun::ofStoredMode();
    // Without a run nothing is counted, so no cool-down starts.
    if (!run) return;
    run->countHit();
    _canCollide = true;
    startRoutine(AllowCollision());
}

Routine CollisionChecker::AllowCollision() {
    co_await seconds(kCoolDownSeconds);
    _canCollide = false;
}
