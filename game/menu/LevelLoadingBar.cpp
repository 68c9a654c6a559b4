/*
 * Fills the bar to the largest of its past value, a timed creep and the load's own progress.
 */
#include "game/menu/LevelLoadingBar.h"

#include <algorithm>

#include "engine/core/Engine.h"

using namespace engine;

void LevelLoadingBar::onEnable() {
    waited_ = 0;
    shown_ = 0;
    if (bar) bar->setFillAmount(0);
}

void LevelLoadingBar::lateUpdate() {
    if (!bar) return;
    waited_ += Time::deltaTime();  // scaled, as the delay it fills is
    // With the defaults, 0.25 seconds of waiting gives 0.5 * 0.5 = 0.25.
    const float creep = share * static_cast<float>(std::min(1.0, waited_ / seconds));
    shown_ = std::max({shown_, creep, bar->fillAmount()});
    bar->setFillAmount(shown_);
}
