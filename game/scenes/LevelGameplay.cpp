#include "game/scenes/LevelGameplay.h"

#include "engine/graphics/MeshRenderer.h"
#include "game/gameplay/BarriersControllerScript.h"
#include "game/gameplay/CollisionChecker.h"
#include "game/gameplay/MaterialChangeOnCollision.h"
#include "game/gameplay/MyCoinsPickUp.h"

void addObstacleGameplay(engine::Object& hit, bool counts, bool blink, const ScenePalette& palette) {
    if (counts) hit.addComponent<CollisionChecker>();
    if (blink) {
        auto& change = hit.addComponent<MaterialChangeOnCollision>();
        change.newMat = palette.hitBlink;
        change.oldMat = hit.getComponent<engine::MeshRenderer>()->material();
    }
}

void addCoinPickup(engine::Object& coin, engine::Object& sparkle) {
    auto& pickup = coin.addComponent<MyCoinsPickUp>();
    pickup.Rotation = {0, 90, 0};
    pickup.Speed = 1.5f;
    pickup.coinAttractor = &sparkle;
}

void addBarrierGameplay(engine::Object& waitZone, engine::Object& arm) {
    waitZone.addComponent<BarriersControllerScript>().scriptContainer = &arm;
}
