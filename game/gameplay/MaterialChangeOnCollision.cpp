/*
 * A collision with an object tagged "Player" starts a coroutine that swaps this object's material
 * on a timer.
 */
#include "game/gameplay/MaterialChangeOnCollision.h"

#include "engine/core/Object.h"
#include "engine/graphics/MeshRenderer.h"

void MaterialChangeOnCollision::onCollisionEnter(const engine::Collision& collision) {
    if (collision.otherTag() == "Player") startRoutine(changeColor());
}

engine::Routine MaterialChangeOnCollision::changeColor() {
    auto* renderer = object().getComponent<engine::MeshRenderer>();
    if (!renderer) co_return;
    const engine::MaterialRef* order[] = {&newMat, &oldMat, &newMat, &oldMat, &newMat, &oldMat};
    for (int i = 0; i < 6; ++i) {
        // The first swap is immediate, so six swaps take five waits, 2.5 seconds in all.
        if (i > 0) co_await engine::seconds(0.5);
        renderer->setMaterial(*order[i]);
    }
}
