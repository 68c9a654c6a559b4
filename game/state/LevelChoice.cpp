#include "game/state/LevelChoice.h"

#include "engine/core/Engine.h"
#include "game/state/Keys.h"

namespace level_choice {

namespace {
bool classicChosen = false;
bool cityChosen = false;

int wrap(int index) {
    return index >= 0 && index < kClassicLevelCount ? index : 0;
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
        n = MyUiControllerLevelFields::currentLevel;
    } else {
        if (!engine::Prefs::hasKey(keys::CurrentLevel)) engine::Prefs::setInt(keys::CurrentLevel, 0);
        n = engine::Prefs::getInt(keys::CurrentLevel);
    }
    n = wrap(n);
    MyUiControllerLevelFields::currentLevel = n;
    return n;
}

int resolveStory() {
    const int n = wrap(classicChosen ? MyUiControllerLevelFields::currentLevel
                                     : engine::Prefs::getInt(keys::SelectedLevel));
    MyUiControllerLevelFields::currentLevel = n;
    return n;
}

int resolveCity() {
    if (!cityChosen) MyUiControllerLevelFields::CitycurrentLevel = engine::Prefs::getInt(keys::CitySelectedLevel);
    return MyUiControllerLevelFields::CitycurrentLevel;
}

void reset() {
    classicChosen = false;
    cityChosen = false;
    MyUiControllerLevelFields::currentLevel = 0;
    MyUiControllerLevelFields::CitycurrentLevel = 0;
    MyUiControllerLevelFields::hybridCurrentLevel = 0;
}

}  // namespace level_choice
