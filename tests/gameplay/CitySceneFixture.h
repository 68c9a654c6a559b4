#pragma once
// The headless driving scene of DrivingSceneFixture.h as "CityParking": the City
// manager with 20 level roots, the town object, the instruction banner and a checkpoint
// ("Target" zone with its respawn marker as first child) in the lane after the coins,
// on demand a passenger stop in the lane after that, and the scripted scenes' objects:
// a zone for each of their tags in a row, the characters (as the levels start them; the
// roadside man with an animator that has the moves' parameters), the two sets of levels
// 7 and 19 (set 2 hidden) and the two cut-scene cameras above the driving one (the fire
// camera's animator disabled).
#include "game/content/ZoneTags.h"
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
    std::map<std::string, Object*> sceneZones;  // by tag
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
        buildScriptedScenes(m);
    }

    void buildScriptedScenes(MyCityModeGameManager& m) {
        int slot = 0;
        for (std::string_view tag : content::zone_tags::scriptedCityScenes()) {
            scene.sceneZones[std::string(tag)] = &sceneZone(std::string(tag), slot++);
        }
        using M = MyCityModeGameManager;
        Object* M::*people[] = {
            &M::Level1CharacterToShow, &M::Level2CharacterToHide, &M::Level5CharacterToShow,
            &M::Level6Character,       &M::Level7Character,       &M::Level12Character,
            &M::Level14Character,      &M::Level15Character,      &M::Level17Character,
            &M::Level18Character,      &M::Level19Character,      &M::Level19FirePlaceCharacter,
            &M::l07Midpointman};
        for (auto person : people) {
            m.*person = &engine().create("Character");
            (m.*person)->setActive(person == &M::Level2CharacterToHide ||
                                   person == &M::l07Midpointman);
        }
        auto moves = std::make_shared<AnimatorController>();
        moves->boolParameter("point").boolParameter("iswalk").state(
            "Stand", std::make_shared<AnimationClip>("Stand"));
        m.l07Midpointman->addComponent<Animator>().controller = moves;

        Object* M::*sets[] = {
            &M::Level7Arrows1, &M::Level7Arrows2, &M::Level7Checkpoints1,  &M::Level7Checkpoints2,
            &M::level19Coins1, &M::level19Coins2, &M::level19CheckPoints1, &M::level19CheckPoints2};
        for (std::size_t i = 0; i < std::size(sets); ++i) {
            m.*sets[i] = &engine().create("Set" + std::to_string(i % 2 + 1));
            (m.*sets[i])->setActive(i % 2 == 0);
        }
        m.l07Midpoint = scene.sceneZones.at("L07Mid");
        m.l19Midpoint = scene.sceneZones.at("L19Mid");
        for (Camera* M::*camera : {&M::l07MidCamera, &M::l19MidCamera}) {
            Object& o = engine().create("CutSceneCamera");
            m.*camera = &o.addComponent<Camera>();
            (m.*camera)->depth = 10;
            o.setActive(false);
        }
        auto& flight = m.l19MidCamera->object().addComponent<Animator>();
        flight.controller = moves;
        flight.setEnabled(false);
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
