#include "game/state/LevelChoice.h"

#include "engine/core/Engine.h"
#include "game/state/Keys.h"

namespace level_choice {

namespace {
bool chosenThisProcess = false;

int wrap(int index) {
    return index >= 0 && index < kClassicLevelCount ? index : 0;
}
}  // namespace

void chooseClassic(int index) {
    chosenThisProcess = true;
    MyUiControllerLevelFields::currentLevel = index;
}

int resolveClassic() {
    int n;
    if (chosenThisProcess) {
        n = MyUiControllerLevelFields::currentLevel;
    } else {
        if (!engine::Prefs::hasKey(keys::CurrentLevel)) engine::Prefs::setInt(keys::CurrentLevel, 0);
        n = engine::Prefs::getInt(keys::CurrentLevel);
    }
    n = wrap(n);
    MyUiControllerLevelFields::currentLevel = n;
    return n;
}

void reset() {
    chosenThisProcess = false;
    MyUiControllerLevelFields::currentLevel = 0;
    MyUiControllerLevelFields::CitycurrentLevel = 0;
    MyUiControllerLevelFields::hybridCurrentLevel = 0;
}

}  // namespace level_choice
