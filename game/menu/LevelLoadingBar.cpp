#include "game/menu/LevelLoadingBar.h"

#include <algorithm>

#include "engine/core/Engine.h"

using namespace engine;

void LevelLoadingBar::onEnable() {
    if (!bar) return;
    bar->setFillAmount(0);
    startRoutine(creep());
}

Routine LevelLoadingBar::creep() {
    // Scaled time, as the delay it fills is.
    for (double waited = 0; waited < seconds; waited += Time::deltaTime()) {
        const float target = share * static_cast<float>(std::min(1.0, waited / seconds));
        bar->setFillAmount(std::max(bar->fillAmount(), target));
        co_await nextFrame();
    }
    bar->setFillAmount(std::max(bar->fillAmount(), share));
}
