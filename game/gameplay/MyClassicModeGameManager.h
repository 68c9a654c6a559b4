#pragma once
// The gameplay manager of the Classic driving scene (also the Hybrid mode's): sets the
// level up, places and tunes the selected car, scores the run and offers the actions
// the scene's buttons call. The driving components end the run through Win and
// GameOver and raise collisionsCount.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/FollowCamera.h"
#include "game/gameplay/CarGiveOnComplete.h"

class MyClassicModeGameManager : public engine::Component {
public:
    static inline MyClassicModeGameManager* instance = nullptr;

    std::vector<engine::Object*> levels;  // level roots, index 0..29
    std::vector<engine::Object*> cars;    // one per car index; each with a CarController and a RigidBody
    int currentCarIndex = 0;
    std::vector<engine::Object*> levelsStartPosition;  // start pose of each level
    engine::Object* PauseMenu = nullptr;
    engine::Object* loadingPanel = nullptr;
    engine::Object* directionalLight = nullptr;
    engine::Object* winPanel = nullptr;
    engine::Object* losePanel = nullptr;
    std::vector<engine::Object*> confettiParticles;  // one per level index
    engine::MaterialRef newSkybox;  // night sky of levels 7 and 8
    engine::MaterialRef oldSkybox;
    engine::Image* turnLeft = nullptr;
    engine::Image* turnRight = nullptr;
    const engine::AudioClip* cheeringCrowed = nullptr;
    engine::AudioSource* audioSource = nullptr;  // made when the manager starts
    engine::Text* coinText = nullptr;
    int doubleCoin = 0;
    const engine::AudioClip* goodJob = nullptr;
    const engine::AudioClip* excellent = nullptr;
    const engine::AudioClip* wow = nullptr;
    float currentTime = 0;  // level time limit in seconds; Classic counts nothing down
    engine::Text* countDown = nullptr;
    int collisionsCount = 0;
    engine::AudioSource* collisionSound = nullptr;
    int collisionScore0 = 3;  // coins for a finish with 0, 1, 2, 3 hits
    int collisionScore1 = 2;
    int collisionScore2 = 1;
    int collisionScore3 = 0;
    engine::Text* finishScoreTmpText = nullptr;
    engine::Text* finish2xScoreText = nullptr;
    engine::FollowCamera* drvCam = nullptr;
    engine::Object* drvControls = nullptr;
    engine::Object* drvCanvasObjectsContainer = nullptr;
    engine::Object* gameplayAllControls = nullptr;
    engine::Object* startKillEngineBtn = nullptr;
    engine::Object* steeringWheel = nullptr;
    engine::Object* gearReverseImg = nullptr;
    engine::Object* gearDriveImg = nullptr;
    engine::Scrollbar* gear = nullptr;  // 0 drive, above 0 reverse
    CarGiveOnComplete* onComReward = nullptr;
    engine::Object* PrivacyPanel = nullptr;
    engine::Object* Level1Tutorial = nullptr;
    engine::Object* Level2Tutorial = nullptr;
    engine::Object* Level3Tutorial = nullptr;
    engine::Object* Level1TutorialHand = nullptr;
    engine::Object* Level2TutorialHand = nullptr;
    engine::Object* Level3TutorialHand = nullptr;
    std::string privacyPolicyUrl;  // from the configuration; opened by PrivacyLink

    void awake() override;
    void start() override;
    void onDestroy() override;
    const engine::Operations& operations() const override;

    void Win();
    void GameOver();
    void Pause();
    void Resume();
    void Retry();
    void RetryforPausePanel();
    void nextLevel();
    void SkipLevel();
    void GiveRewardLevelSkip();
    void DoubleReward();
    void Give2XReward();
    void Exit();
    void MainControlsAnimation();
    void GearReverseValueChange();
    void StartPositionSetter();
    void SelectedCar();
    void SetTimer();
    void CarSpecs();
    void PlayButtonClick();
    void PrivacyLink();
    void SetTrue(engine::Object* target);
    void SetFalse(engine::Object* target);

private:
    // The coins of a finish with the run's hit count; false beyond three hits.
    bool finishScore(int& score) const;
    // "SelectedCar", or 0 when it names no entry of `cars`.
    int selectedCarIndex() const;
    engine::Object* currentCar() const;
    void freezeCar();
    // Holds the car still while the pause menu is open, and lets it go on resume.
    void holdCar(bool hold);
    // "Unlocks" + 1 and the next level index, wrapped after the last level and stored
    // as the level to continue with; true when it wrapped.
    bool advanceLevel();
    void reloadScene(bool synchronously);

    engine::CarController* carController = nullptr;
    bool holdingCar_ = false;
    bool wasKinematic_ = false;
};
