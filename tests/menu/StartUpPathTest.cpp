// The start-up path: five seconds after the splash page starts, the game drives on in
// the scene of the mode played last.
#include "game/menu/SplashSceneDisabler.h"
#include "game/state/Keys.h"
#include "game/state/Modes.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using StartUpPathTest = testing_support::EngineFixture;

// Runs a table of stored mode values through the same start: wipe the preferences, write the row's
// value, load an empty Splash scene, add the disabler and let time pass. The active scene and the
// value left in the preferences are then compared with the row. The wipe must come first, because
// a value left by the row before would spoil the fresh install case.
TEST_F(StartUpPathTest, TheSplashLeavesForTheSceneOfTheStoredMode) {
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored (a fresh install)
        std::string_view scene;
        int storedAfter;
    } cases[] = {
        {"fresh install", -1, modes::ClassicScene, 0},
        {"story", modes::Hybrid, modes::ClassicScene, modes::Hybrid},
        {"Classic", modes::Classic, modes::ClassicScene, modes::Classic},
        {"after a City run", modes::City, modes::CityScene, modes::City},
        {"a mode index that names no mode", 7, modes::ClassicScene, modes::Classic},
    };
    for (const char* name : {"Splash", "ClassicParking", "CityParking"}) {
        engine().scenes().registerScene(name, {[](Engine&) {}, {}});
    }
    for (auto c : cases) {
        Prefs::deleteAll();
        // -1 skips the write, so the key is really absent rather than holding a number that means
        // nothing.
        if (c.stored >= 0) Prefs::setInt(keys::SelectedModeIndex, c.stored);
        engine().scenes().loadNow("Splash");
        build([&] { engine().create("Splash").addComponent<SplashSceneDisabler>(); });
        // Half a second beyond the five-second wait, so the checks don't race the scene change.
        advance(5.5);
        EXPECT_EQ(engine().scenes().activeName(), c.scene) << c.what;
        EXPECT_EQ(Prefs::getInt(keys::SelectedModeIndex), c.storedAfter) << c.what;
    }
    EXPECT_TRUE(log().contains("\"SelectedModeIndex\" 7 names no mode; playing Classic"));
}

}  // namespace
