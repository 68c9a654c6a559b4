#pragma once
// The headless driving scene of DrivingSceneFixture.h as "ClassicParking": the Classic
// manager with 30 level roots, night and day skies, the car-reward display, the
// privacy notice and the tutorials.
#include "game/gameplay/MyClassicModeGameManager.h"
#include "tests/gameplay/DrivingSceneFixture.h"

namespace gameplay_testing {

struct ClassicScene : DrivingScene {
    MyClassicModeGameManager* manager = nullptr;
    Object* rewardPanel = nullptr;
};

class ClassicSceneTest : public DrivingSceneTest<ClassicScene> {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        daySky = makeMaterial("day sky", {0.6f, 0.8f, 1, 1});
        nightSky = makeMaterial("night sky", {0.05f, 0.05f, 0.2f, 1});
        setUpScene(std::string(modes::ClassicScene), modes::Classic, [this] { buildManagers(); });
    }
    // The scene's managers; a fixture that adds one overrides this.
    virtual void buildManagers() { buildManager(); }

    // Loads the scene as the launch path does (no level chosen), or with level `index`
    // picked first, and runs the frame in which everything starts.
    void load(int index = -1) {
        if (index >= 0) level_choice::chooseClassic(index);
        loadScene();
    }
    MyClassicModeGameManager& manager() { return *scene.manager; }

    void buildManager() {
        Object& hud = *scene.hud;
        Object& managerObject = engine().create("GameManager");
        auto& m = managerObject.addComponent<MyClassicModeGameManager>();
        scene.manager = &m;
        m.levels = wireRun(m, level_choice::kClassicLevelCount);
        m.directionalLight = scene.sun;
        m.newSkybox = nightSky;
        m.oldSkybox = daySky;
        m.finish2xScoreText = &widget<Text>("Finish2xScore", *m.winPanel);
        scene.rewardPanel = &ui("CarRewardPanel", hud, false);
        auto& reward = scene.rewardPanel->addComponent<CarGiveOnComplete>();
        for (int i = 0; i < 3; ++i) {
            reward.CarTicks.push_back(&ui("Tick" + std::to_string(i), *scene.rewardPanel, false));
            reward.Lines.push_back(&ui("Line" + std::to_string(i), *scene.rewardPanel, false));
        }
        m.onComReward = &reward;
        m.PrivacyPanel = &ui("PrivacyPanel", hud);
        m.Level1Tutorial = &ui("Level1Tutorial", hud, false);
        m.Level2Tutorial = &ui("Level2Tutorial", hud, false);
        m.Level3Tutorial = &ui("Level3Tutorial", hud, false);
        m.Level1TutorialHand = &ui("Level1TutorialHand", hud, false);
        m.Level2TutorialHand = &ui("Level2TutorialHand", hud, false);
        m.Level3TutorialHand = &ui("Level3TutorialHand", hud, false);
        m.privacyPolicyUrl = "https://example.org/privacy";
    }

    int shownTicks() const {
        auto* reward = scene.rewardPanel->getComponent<CarGiveOnComplete>();
        int shown = 0;
        for (std::size_t i = 0; i < 3; ++i) shown += reward->CarTicks[i]->activeSelf() + reward->Lines[i]->activeSelf();
        return shown;
    }

    MaterialRef daySky, nightSky;
};

}  // namespace gameplay_testing
