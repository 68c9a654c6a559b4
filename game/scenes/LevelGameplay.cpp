/*
 * Attaches gameplay components to objects that the level builders have already given their shapes,
 * and hands each component the materials or the partner object it works with.
 */
#include "game/scenes/LevelGameplay.h"

#include <cmath>

#include "engine/graphics/MeshRenderer.h"
#include "game/gameplay/BarriersControllerScript.h"
#include "game/gameplay/CollisionChecker.h"
#include "game/gameplay/MaterialChangeOnCollision.h"
#include "game/gameplay/MyCoinsPickUp.h"

namespace {

// Colours nearer than this (RGB distance) would make a blink hard to see.
constexpr float kBlinkContrast = 0.5f;

// Plain distance in RGB with alpha left out: pure red to white is about 1.41, far beyond the blink
// limit of 0.5.
float distance(const engine::Color& a, const engine::Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace

void addObstacleGameplay(engine::Object& hit, bool counts, bool blink, const ScenePalette& palette) {
    if (counts) hit.addComponent<CollisionChecker>();
    if (blink) {
        auto& change = hit.addComponent<MaterialChangeOnCollision>();
        // Reads the obstacle's own material, so the object must be drawn before this is called. A
        // paint of (0.9, 0.1, 0.1) is about 0.17 from pure red and would blink white if the
        // palette's blink were that red.
        change.oldMat = hit.getComponent<engine::MeshRenderer>()->material();
        const bool nearRed = distance(change.oldMat->color, palette.hitBlink->color) < kBlinkContrast;
        change.newMat = nearRed ? palette.hitBlinkWhite : palette.hitBlink;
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
