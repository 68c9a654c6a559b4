/*
 * Spins the coin each frame and, when an object tagged Player touches it, splits the pickup in
 * two: the effect, the praise and the hiding come at once, the credit one second later in
 * StopParticles. That delayed call is made by name, so the name has to stay in the operations
 * table.
 */
#include "game/gameplay/MyCoinsPickUp.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/gameplay/DrivingRun.h"
#include "game/gameplay/SceneObjects.h"
#include "game/state/CoinBank.h"

using namespace engine;

namespace {
constexpr int kCoinValue = 10;
constexpr double kCreditDelaySeconds = 1;
}  // namespace

const Operations& MyCoinsPickUp::operations() const {
    static const auto ops = Operations::of<MyCoinsPickUp>({{"StopParticles", &MyCoinsPickUp::StopParticles}});
    return ops;
}

void MyCoinsPickUp::update() {
    Vec3 turn = Rotation * (Speed * Time::deltaTime() * kDegToRad);
    auto& t = transform();
    t.setLocalRotation(t.localRotation() * Quat::euler(turn.x, turn.y, turn.z));
}

void MyCoinsPickUp::onTriggerEnter(Object& other) {
    if (other.tag != "Player") return;
    scene_objects::setActive(coinAttractor, true);
    invoke("StopParticles", kCreditDelaySeconds);
    int r = object().engine().random().range(0, 3);
    if (DrivingRun* run = DrivingRun::ofStoredMode()) run->praise(r);
    // Hiding the coin keeps it from being hit twice; the call queued above must still run on the
    // hidden coin, or nothing is credited.
    object().setActive(false);
}

void MyCoinsPickUp::StopParticles() {
    scene_objects::setActive(coinAttractor, false);
    coin = coin_bank::credit(kCoinValue);
    if (DrivingRun* run = DrivingRun::ofStoredMode()) run->showBalance(coin);
}
