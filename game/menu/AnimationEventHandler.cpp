/*
 * Hides the whole object, not just this component, when an animation clip calls the operation by
 * name.
 */
#include "game/menu/AnimationEventHandler.h"

#include "engine/core/Object.h"

void AnimationEventHandler::DisableObject() { object().setActive(false); }

const engine::Operations& AnimationEventHandler::operations() const {
    static const auto ops =
        engine::Operations::of<AnimationEventHandler>({{"DisableObject", &AnimationEventHandler::DisableObject}});
    return ops;
}
