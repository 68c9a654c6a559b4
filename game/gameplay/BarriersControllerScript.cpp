#include "game/gameplay/BarriersControllerScript.h"

#include "engine/anim/Animator.h"

void BarriersControllerScript::onTriggerStay(engine::Object&) { runBarrier(true); }

void BarriersControllerScript::onTriggerExit(engine::Object&) { runBarrier(false); }

void BarriersControllerScript::runBarrier(bool run) {
    auto* animator = scriptContainer ? scriptContainer->getComponent<engine::Animator>() : nullptr;
    if (animator) animator->setEnabled(run);
}
