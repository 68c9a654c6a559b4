#pragma once
// The headless driving scene of DrivingSceneFixture.h as "CityParking": the City
// manager with 20 level roots, the town object, the instruction banner and a checkpoint
// ("Target" zone with its respawn marker as first child) in the lane after the coins,
// and on demand a passenger stop in the lane after that.
#include "game/gameplay/MyCityModeGameManager.h"
#include "game/gameplay/PassengerStop.h"
#include "tests/gameplay/DrivingSceneFixture.h"

namespace gameplay_testing {

struct CityScene : DrivingScene {
    MyCityModeGameManager* manager = nullptr;
    Object* checkpoint = nullptr;
    Object* checkpointRespawn = nullptr;
    Object* passengerStop = nullptr;
    Object* passenger = nullptr;
};

class CitySceneTest : public DrivingSceneTest<CityScene> {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        setUpScene(std::string(modes::CityScene), modes::City, [this] { buildManager(); });
        engine().scenes().registerScene(std::string(modes::MainMenuScene), {[this](Engine&) { ++menuLoads; }, {}});
    }

    // Loads the scene with City level `index` picked, or as the launch path does.
    void load(int index = -1) {
        if (index >= 0) level_choice::chooseCity(index);
        loadScene();
    }
    MyCityModeGameManager& manager() { return *scene.manager; }

    void buildManager() {
        Object& hud = *scene.hud;
        Object& managerObject = engine().create("GameManager");
        auto& m = managerObject.addComponent<MyCityModeGameManager>();
        scene.manager = &m;
        m.levelsCityMode = wireRun(m, level_choice::kCityLevelCount);
        m.city = &engine().create("City");
        m.city->setActive(false);
        m.canvas = &hud;
        m.instructionPanel = &ui("InstructionPanel", hud, false);
        m.instructionPanel->addComponent<Animator>();
        m.instructionPanelText = &widget<Text>("InstructionText", *m.instructionPanel);
        m.callTaxi = clips["taxi"];

        scene.checkpoint = &zone("Checkpoint", "Target", 6 * kLane);
        scene.checkpointRespawn = &scene.checkpoint->createChild("Respawn");
        scene.checkpointRespawn->transform().setPose({6 * kLane, kCarHeight, 8}, Quat::yawDegrees(90));
    }

    // A passenger waiting by a stop zone in lane 7; the tests that need one add it.
    PassengerStop& addPassenger() {
        scene.passengerStop = &zone("PassengerStop1", "Untagged", 7 * kLane, {4, 2, 6});
        scene.passenger = &engine().create("Passenger1");
        auto& stop = scene.passengerStop->addComponent<PassengerStop>();
        stop.person = scene.passenger;
        return stop;
    }

    int menuLoads = 0;
};

}  // namespace gameplay_testing
