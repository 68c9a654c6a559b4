/*
 * Clears all ticks and lines, then lights the first `stage` of each: stage 2 lights entries 0 and
 * 1, stage 0 none, though it still selects car 0.
 */
#include "game/gameplay/CarGiveOnComplete.h"

#include "engine/core/Engine.h"
#include "game/state/Keys.h"

void CarGiveOnComplete::GiveCarReward(int stage) {
    for (auto* o : CarTicks) o->setActive(false);
    for (auto* o : Lines) o->setActive(false);
    if (stage < 0 || stage > 3) return;
    engine::Prefs::setInt(keys::SelectedCar, stage);
    for (int i = 0; i < stage; ++i) {
        CarTicks.at(i)->setActive(true);
        Lines.at(i)->setActive(true);
    }
}
