// The City driving scene built headless from the shipped content, driven through its
// buttons, with the real manager, physics and saved game.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/gameplay/MyCityModeGameManager.h"
#include "game/gameplay/PassengerStop.h"
#include "game/scenes/CityContent.h"
#include "game/scenes/CityScene.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Object;
using engine::Prefs;

class CitySceneTest : public testing_support::EngineFixture {
protected:
    // Loads the scene on the launch path with City level `index` stored as the one to
    // continue with.
    MyCityModeGameManager& load(int index, int car = 0) {
        Prefs::setInt(keys::SelectedModeIndex, modes::City);
        Prefs::setInt(keys::CitySelectedLevel, index);
        Prefs::setInt(keys::SelectedCar, car);
        level_choice::reset();
        registerCityScene(engine());
        EXPECT_TRUE(engine().scenes().loadNow(std::string(modes::CityScene)));
        frames(2);
        return *MyCityModeGameManager::instance;
    }
    static void click(Object& o) { o.getComponent<engine::Button>()->click(); }
};

TEST_F(CitySceneTest, TheTownAndOnlyThePlayedLevelAndCarAreShownWithTheCountdownReady) {
    struct Case {
        int level, car;
    } cases[] = {{0, 0}, {5, 1}, {19, 3}};
    for (auto c : cases) {
        auto& m = load(c.level, c.car);
        ASSERT_EQ(m.levelsCityMode.size(), 20u);
        EXPECT_TRUE(m.city->activeSelf());
        for (int i = 0; i < 20; ++i) EXPECT_EQ(m.levelsCityMode[i]->activeSelf(), i == c.level) << i;
        EXPECT_EQ(engine::VehicleRegistry::activePlayerVehicle()->object().name, m.cars[c.car]->name);
        EXPECT_LT(engine::distance(m.cars[c.car]->transform().position(),
                                   m.levelsStartPosition[c.level]->transform().position()),
                  0.3f);
        EXPECT_EQ(m.currentTime, std::min(300 + 100 * c.level, 1200));
        EXPECT_EQ(m.car->maxSpeed, 80);
        for (Object* widget : {m.instructionPanel, &m.instructionPanelText->object(), &m.countDown->object(), m.canvas}) {
            EXPECT_NE(widget, nullptr);
        }
    }
}

TEST_F(CitySceneTest, TheScreensButtonsReachTheCityManager) {
    auto& m = load(4);
    click(*m.startKillEngineBtn);
    EXPECT_EQ(m.countDown->text, "11:40");
    click(*engine().findObject("PauseButton", true));
    EXPECT_TRUE(m.PauseMenu->activeSelf());
    click(*engine().findObject("PaintBlue", true));
    EXPECT_EQ(Prefs::getInt(keys::GreenColor), 1) << "the blue offer asked for its ad";
    click(*engine().findObject("ResumeButton", true));
    EXPECT_FALSE(m.PauseMenu->activeSelf());
    frames(10);
    click(*engine().findObject("RespawnButton", true));
    EXPECT_FALSE(m.car->enabled()) << "held at the respawn point";
    m.Win();
    click(*engine().findObject("NextButton", true));
    EXPECT_TRUE(m.loadingPanel->activeSelf());
    EXPECT_EQ(Prefs::getInt(keys::CitySelectedLevel), 5);
    EXPECT_EQ(Prefs::getInt(keys::CityUnlocks), 1);
}

TEST_F(CitySceneTest, EveryPassengerOfALevelWaitsAtItsStop) {
    const auto& levels = cityContent().levels;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        if (levels[static_cast<std::size_t>(i)].passengers.empty()) continue;
        auto& m = load(i);
        EXPECT_EQ(PassengerStop::waiting(engine()),
                  static_cast<int>(levels[static_cast<std::size_t>(i)].passengers.size()))
            << "level " << i + 1;
        for (const PassengerStop* stop : engine().findAll<PassengerStop>()) {
            ASSERT_NE(stop->person, nullptr);
            EXPECT_TRUE(stop->person->activeInHierarchy()) << "level " << i + 1;
        }
        (void)m;
    }
}

}  // namespace
