/*
 * Runs a routine that activates one entry of ads, deactivates the other four and sleeps before the
 * next; with fewer than five entries the routine never starts.
 */
#include "game/menu/MainMenuSpritesChanger.h"

using namespace engine;

void MainMenuSpritesChanger::onEnable() {
    if (static_cast<int>(ads.size()) < kPictures) return;
    startRoutine(Cycle());
}

void MainMenuSpritesChanger::show(int picture) {
    for (int i = 0; i < kPictures; ++i) {
        if (ads[i]) ads[i]->setActive(i == picture);
    }
}

Routine MainMenuSpritesChanger::Cycle() {
    for (;;) {
        for (int picture = 0; picture < kPictures; ++picture) {
            show(picture);
            co_await seconds(kSeconds);
        }
    }
}
