#pragma once
// The gameplay manager of the Classic driving scene (also the Hybrid mode's): sets the
// Classic level up, places and tunes the selected car, and offers the actions the
// scene's buttons call. The run itself (scoring, the end, pause, reloads) is the
// shared DrivingRun; this adds the Classic levels, lighting, tutorials, the privacy
// notice and the car-reward display.
#include <string>
#include <vector>

#include "engine/graphics/Material.h"
#include "game/gameplay/CarGiveOnComplete.h"
#include "game/gameplay/DrivingRun.h"

class MyHybridModeGameManager;

class MyClassicModeGameManager : public DrivingRun {
public:
    static inline MyClassicModeGameManager* instance = nullptr;

    std::vector<engine::Object*> levels;  // level roots, index 0..29
    engine::Object* directionalLight = nullptr;
    engine::MaterialRef newSkybox;  // night sky of levels 7 and 8
    engine::MaterialRef oldSkybox;
    engine::Text* finish2xScoreText = nullptr;
    CarGiveOnComplete* onComReward = nullptr;
    engine::Object* PrivacyPanel = nullptr;
    engine::Object* Level1Tutorial = nullptr;
    engine::Object* Level2Tutorial = nullptr;
    engine::Object* Level3Tutorial = nullptr;
    engine::Object* Level1TutorialHand = nullptr;
    engine::Object* Level2TutorialHand = nullptr;
    engine::Object* Level3TutorialHand = nullptr;
    std::string privacyPolicyUrl;  // from the configuration; opened by PrivacyLink
    // The story's manager of this scene: in the story the set-up hands over to it after
    // its own steps, and the run's next and retry are the story's.
    MyHybridModeGameManager* storyManager = nullptr;

    void awake() override;
    void start() override;
    void onDestroy() override;
    const engine::Operations& operations() const override;

    int levelIndex() const override;
    int levelCount() const override;
    engine::Object* levelRoot() const override;
    void playNext() override;
    void playAgain() override;

    void Pause() override;
    void Resume() override;
    void Retry() override;
    void RetryforPausePanel() override;
    void nextLevel();
    void SkipLevel() override;
    void GiveRewardLevelSkip() override;
    void DoubleReward() override;
    void Give2XReward() override;
    void Exit() override;
    void MainControlsAnimation() override;
    void SetTimer() override;
    void PlayButtonClick();
    void PrivacyLink();

protected:
    void showSuccess() override;

private:
    // "Unlocks" + 1 and the next level index, wrapped after the last level and stored
    // as the level to continue with, in one commit; true when it wrapped.
    bool advanceLevel();

    MyHybridModeGameManager* story_ = nullptr;  // set when the story plays this run

};
