/*
 * Settles which level index a run plays, from one of two sources: a choice made in this process,
 * held in the static fields, or the index kept in the preferences. Two flags tell the sources
 * apart, because a field holding 0 could mean either that the first level was picked or that
 * nothing was. The choose functions set flag and field together; the resolve functions correct an
 * index out of range and leave the answer in the field, so later readers of the field see the
 * level being played. Classic and the story share one flag and one field.
 */
#include "game/state/LevelChoice.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/Keys.h"

namespace level_choice {

namespace {
bool classicChosen = false;
bool cityChosen = false;

// An index that names no level (a hand-edited or foreign saved game) plays the nearest
// level there is, and says so.
int nearestLevel(int index, int count, const char* what) {
    // Needs a count of at least 1. With 30 levels, index 42 becomes 29 and the log calls it level
    // 30, since the log counts from 1.
    const int nearest = std::clamp(index, 0, count - 1);
    if (nearest != index) {
        engine::Log::warning(std::string(what) + " " + std::to_string(index) +
                             " names no level; playing level " + std::to_string(nearest + 1));
    }
    return nearest;
}
}  // namespace

void chooseClassic(int index) {
    classicChosen = true;
    MyUiControllerLevelFields::currentLevel = index;
}

void chooseCity(int index) {
    cityChosen = true;
    MyUiControllerLevelFields::CitycurrentLevel = index;
}

int resolveClassic() {
    int n;
    if (classicChosen) {
        n = nearestLevel(MyUiControllerLevelFields::currentLevel, kClassicLevelCount,
                         "Classic level index");
    } else {
        if (!engine::Prefs::hasKey(keys::CurrentLevel)) engine::Prefs::setInt(keys::CurrentLevel, 0);
        const int stored = engine::Prefs::getInt(keys::CurrentLevel);
        n = nearestLevel(stored, kClassicLevelCount, "\"CurrentLevel\"");
        // Saved only when the index changed: a stored 35 is rewritten as 29, a stored 12 causes no
        // second write.
        if (n != stored)
            engine::Prefs::setInt(keys::CurrentLevel, n);  // mended once, not on every start
    }
    MyUiControllerLevelFields::currentLevel = n;
    return n;
}

int resolveStory() {
    const int n = classicChosen ? nearestLevel(MyUiControllerLevelFields::currentLevel, kClassicLevelCount,
                                               "story chapter index")
                                : nearestLevel(engine::Prefs::getInt(keys::SelectedLevel), kClassicLevelCount,
                                               "\"SelectedLevel\"");
    MyUiControllerLevelFields::currentLevel = n;
    return n;
}

int resolveCity() {
    // A reference to the static field, so each assignment below already updates what other code
    // reads.
    int& n = MyUiControllerLevelFields::CitycurrentLevel;
    // Past the last level is the City finished; below the first there is only the first.
    if (cityChosen) {
        if (n < 0) n = nearestLevel(n, kCityLevelCount, "City level index");
    } else {
        const int stored = engine::Prefs::getInt(keys::CitySelectedLevel);
        // Only a negative index is corrected: -3 becomes 0 and is saved, while 20 or more passes
        // unchanged, so that the caller can recognise the finished City.
        n = stored < 0 ? nearestLevel(stored, kCityLevelCount, "\"CitySelectedLevel\"") : stored;
        if (n != stored) engine::Prefs::setInt(keys::CitySelectedLevel, n);
    }
    return n;
}

void reset() {
    classicChosen = false;
    cityChosen = false;
    MyUiControllerLevelFields::currentLevel = 0;
    MyUiControllerLevelFields::CitycurrentLevel = 0;
    MyUiControllerLevelFields::hybridCurrentLevel = 0;
}

}  // namespace level_choice
