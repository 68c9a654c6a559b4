/*
 * Keeps no state of its own: callers own the objects and pass the unlock count or its key, and
 * null entries are skipped.
 */
#include "game/menu/LevelScreenSteps.h"

#include "engine/core/Engine.h"

using namespace engine;

namespace level_screen {

namespace {
void setActive(Object* o, bool active) {
    if (o) o->setActive(active);
}
}  // namespace

// Everything is reset first, so a call with a different count leaves nothing behind. An index of 2
// with five locks hides locks 0 and 1 and shows ad button 2; an index past both lists hides every
// lock and shows no button.
void showLocks(int index, const std::vector<Object*>& levelLocks, const std::vector<Object*>& watchAdLevel) {
    for (Object* lock : levelLocks) setActive(lock, true);
    for (Object* button : watchAdLevel) setActive(button, false);
    for (int i = 0; i < index && i < static_cast<int>(levelLocks.size()); ++i) setActive(levelLocks[i], false);
    if (index >= 0 && index < static_cast<int>(watchAdLevel.size())) setActive(watchAdLevel[index], true);
}

void markLevel(int level, int index, const std::vector<Animator*>& levelAnimators) {
    int count = static_cast<int>(levelAnimators.size());
    if (level >= 1 && level < count && levelAnimators[level - 1]) levelAnimators[level - 1]->setEnabled(false);
    if (index >= 0 && index < count && levelAnimators[index]) levelAnimators[index]->setEnabled(true);
}

void raiseUnlocks(std::string_view key) { Prefs::setInt(key, Prefs::getInt(key) + 1); }

Routine loadBehindBar(std::string scene, Image* bar) {
    auto load = Engine::current().scenes().loadAsync(scene);
    if (!load) co_return;
    while (!load->isDone()) {
        // A progress of 0.45 fills half the bar, and anything from 0.9 up is clamped to full.
        if (bar) bar->setFillAmount(clamp01(load->progress() / 0.9f));
        co_await nextFrame();
    }
}

}  // namespace level_screen
