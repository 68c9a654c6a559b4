#include "game/gameplay/CollisionChecker.h"

#include "engine/core/Engine.h"
#include "game/gameplay/LifeScriptforHeart.h"
#include "game/gameplay/ModeManagers.h"
#include "game/gameplay/SceneObjects.h"
#include "game/state/Keys.h"

using namespace engine;

namespace {

constexpr double kCoolDownSeconds = 3;
constexpr int kHitsToFail = 4;

void loseHeart(int hits) {
    auto* hearts = LifeScriptforHeart::instance;
    if (!hearts) return;
    if (hits == 1) scene_objects::setActive(hearts->redHeart1, false);
    if (hits == 2) scene_objects::setActive(hearts->redHeart2, false);
    if (hits == 3) scene_objects::setActive(hearts->redHeart3, false);
}

}  // namespace

void CollisionChecker::onCollisionEnter(const Collision& collision) {
    if (_canCollide || collision.otherTag() != "Player") return;
    object().engine().device().vibrate();
    bool counted = mode_managers::withManager([](auto& m) {
        int hits = ++m.collisionsCount;
        Prefs::setInt(keys::TotalCollisions, Prefs::getInt(keys::TotalCollisions) + 1);
        if (m.collisionSound) m.collisionSound->play();
        loseHeart(hits);
        if (hits >= kHitsToFail) m.GameOver();
    });
    if (!counted) return;
    _canCollide = true;
    startRoutine(AllowCollision());
}

Routine CollisionChecker::AllowCollision() {
    co_await seconds(kCoolDownSeconds);
    _canCollide = false;
}
