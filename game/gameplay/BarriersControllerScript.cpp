#include "game/gameplay/BarriersControllerScript.h"

#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"

namespace {
// Below this a body counts as standing at the barrier (walking pace is about 1.4 m/s).
constexpr float kStandingSpeed = 0.5f;  // m/s
}  // namespace

void BarriersControllerScript::onTriggerStay(engine::Object& other) {
    const auto* body = other.getComponent<engine::RigidBody>();
    runBarrier(!body || body->velocity().length() < kStandingSpeed);
}

void BarriersControllerScript::onTriggerExit(engine::Object&) { runBarrier(false); }

void BarriersControllerScript::runBarrier(bool run) {
    auto* animator = scriptContainer ? scriptContainer->getComponent<engine::Animator>() : nullptr;
    if (animator) animator->setEnabled(run);
}
