#pragma once
// The bar of the level loading panel. While the panel waits out the delay between a
// pick and the start of the load, the bar creeps up to `share`; from then on it shows
// the load's progress (level_screen::loadBehindBar) where that is further. It never
// goes back, so a player never sees it standing empty while a level is on its way.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/menu/LevelScreenSteps.h"

class LevelLoadingBar : public engine::Component {
public:
    engine::Image* bar = nullptr;
    float share = 0.5f;
    double seconds = level_screen::kLoadDelay;

    void onEnable() override;
    // After the routines, so the load's own step of the frame is taken into account.
    void lateUpdate() override;

private:
    double waited_ = 0;
    float shown_ = 0;
};
