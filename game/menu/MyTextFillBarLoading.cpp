/*
 * Enabling the object empties the bar and starts a routine that adds to it frame by frame until it
 * is full.
 */
#include "game/menu/MyTextFillBarLoading.h"

#include <string>

#include "engine/core/Engine.h"

using namespace engine;

void MyTextFillBarLoading::onEnable() {
    if (!fill_bar) return;
    fill_bar->setFillAmount(0);
    startRoutine(Fill());
}

Routine MyTextFillBarLoading::Fill() {
    while (fill_bar->fillAmount() != 1.0f) {
        // With the defaults this adds 0.3 / 3 = 0.1 of the bar per second, about ten seconds in
        // all.
        fill_bar->setFillAmount(fill_bar->fillAmount() + Value / waitTime * Time::deltaTime());
        if (prctage_txt) prctage_txt->text = std::to_string(static_cast<int>(fill_bar->fillAmount() * 100)) + "%";
        co_await nextFrame();
    }
    object().setActive(false);
}
