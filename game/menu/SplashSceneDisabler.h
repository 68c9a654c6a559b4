#pragma once
// Leaves the splash page for the Classic driving scene 5 s after it starts.
#include "engine/core/Component.h"

class SplashSceneDisabler : public engine::Component {
public:
    void start() override;
    void SplashOfff();
    const engine::Operations& operations() const override;
};
