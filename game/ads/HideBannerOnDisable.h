#pragma once
// Hides the rectangle banner when the screen that carries it closes.
#include "engine/core/Component.h"

class HideBannerOnDisable : public engine::Component {
public:
    void onDisable() override;
};
