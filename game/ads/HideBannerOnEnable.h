#pragma once
// Hides the rectangle banner when the screen that carries it opens.
#include "engine/core/Component.h"

class HideBannerOnEnable : public engine::Component {
public:
    void onEnable() override;
};
