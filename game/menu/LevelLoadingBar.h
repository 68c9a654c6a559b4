#pragma once
// The bar of the level loading panel. While the panel waits out the delay between a
// pick and the start of the load, the bar creeps up to `share`; the load's progress
// takes it on from there (level_screen::loadBehindBar never moves it back). A player
// never sees the bar standing empty while a level is on its way.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/menu/LevelScreenSteps.h"

class LevelLoadingBar : public engine::Component {
public:
    engine::Image* bar = nullptr;
    float share = 0.5f;
    double seconds = level_screen::kLoadDelay;

    void onEnable() override;

private:
    engine::Routine creep();
};
