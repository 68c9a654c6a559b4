#pragma once
// Lets an animation switch its own object off: its clip calls "DisableObject" by name.
#include "engine/core/Component.h"

class AnimationEventHandler : public engine::Component {
public:
    void DisableObject();
    const engine::Operations& operations() const override;
};
