#pragma once
// Shows the small banner when the screen that carries it opens.
#include "engine/core/Component.h"

class ShowSmallBanner : public engine::Component {
public:
    void onEnable() override;
};
