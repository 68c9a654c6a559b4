#pragma once
// The headless Classic lot of ClassicSceneFixture.h in the story (mode 0): the story's
// manager beside the Classic one, wired to the same widgets, created before or after it
// as a test asks, and a stand-in "CityParking" that counts its loads.
#include "game/gameplay/MyHybridModeGameManager.h"
#include "tests/gameplay/ClassicSceneFixture.h"

namespace gameplay_testing {

class HybridSceneTest : public ClassicSceneTest {
protected:
    void SetUp() override {
        ClassicSceneTest::SetUp();
        Prefs::setInt(keys::SelectedModeIndex, modes::Hybrid);
        engine().scenes().registerScene(std::string(modes::CityScene), {[this](Engine&) { ++cityLoads; }, {}});
    }

    void buildManagers() override {
        MyHybridModeGameManager* h = storyCreatedFirst ? &addStoryManager() : nullptr;
        buildManager();
        if (!h) h = &addStoryManager();
        wireLikeTheClassicRun(*h, manager());
        manager().storyManager = h;
        hybrid_ = h;
    }

    MyHybridModeGameManager& hybrid() { return *hybrid_; }
    // The run the driving components address in the story.
    DrivingRun& theRun() { return *DrivingRun::ofStoredMode(); }

    bool storyCreatedFirst = false;
    int cityLoads = 0;

private:
    MyHybridModeGameManager& addStoryManager() {
        return engine().create("StoryGameManager").addComponent<MyHybridModeGameManager>();
    }
    static void wireLikeTheClassicRun(MyHybridModeGameManager& h, const MyClassicModeGameManager& m) {
        h.levels = m.levels;
        h.newSkybox = m.newSkybox;
        h.oldSkybox = m.oldSkybox;
        h.cars = m.cars;
        h.carPaints = m.carPaints;
        h.levelsStartPosition = m.levelsStartPosition;
        h.confettiParticles = m.confettiParticles;
        h.PauseMenu = m.PauseMenu;
        h.loadingPanel = m.loadingPanel;
        h.winPanel = m.winPanel;
        h.losePanel = m.losePanel;
        h.loseReasonText = m.loseReasonText;
        h.coinText = m.coinText;
        h.countDown = m.countDown;
        h.finishScoreTmpText = m.finishScoreTmpText;
        h.drvCam = m.drvCam;
        h.drvControls = m.drvControls;
        h.drvCanvasObjectsContainer = m.drvCanvasObjectsContainer;
        h.gameplayAllControls = m.gameplayAllControls;
        h.startKillEngineBtn = m.startKillEngineBtn;
        h.steeringWheel = m.steeringWheel;
    }

    MyHybridModeGameManager* hybrid_ = nullptr;
};

}  // namespace gameplay_testing
