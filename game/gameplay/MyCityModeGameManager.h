#pragma once
// The gameplay manager of the City driving scene: sets the City level up in the town,
// places and tunes the selected car (80 km/h), runs the level's countdown, keeps the
// respawn point that checkpoints move, and offers the actions the scene's buttons call:
// pause, retry, next level, skip and double rewards, paint offers and the respawn. The
// run itself (scoring, the end, pause, reloads) is the shared DrivingRun. The fields of
// the staged scenes (characters, mid-point cameras and the second sets of levels 7 and
// 19) are wired by the scene and switched by the trigger dispatcher.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/DrivingRun.h"

class MyCityModeGameManager : public DrivingRun {
public:
    static inline MyCityModeGameManager* instance = nullptr;

    std::vector<engine::Object*> levelsCityMode;  // level roots, index 0..19
    engine::Object* instructionPanel = nullptr;  // carries an animator ("instructioncheck")
    engine::Text* instructionPanelText = nullptr;
    engine::Object* Level1CharacterToShow = nullptr;
    engine::Object* Level2CharacterToHide = nullptr;
    engine::Object* Level5CharacterToShow = nullptr;
    engine::Object* Level6Character = nullptr;
    engine::Object* Level7Character = nullptr;
    engine::Object* Level7Arrows1 = nullptr;
    engine::Object* Level7Arrows2 = nullptr;
    engine::Object* Level7Checkpoints1 = nullptr;
    engine::Object* Level7Checkpoints2 = nullptr;
    engine::Object* Level12Character = nullptr;
    engine::Object* Level14Character = nullptr;
    engine::Object* Level15Character = nullptr;
    engine::Object* Level17Character = nullptr;
    engine::Object* Level18Character = nullptr;
    engine::Object* Level19Character = nullptr;
    engine::Object* level19Coins2 = nullptr;
    engine::Object* level19Coins1 = nullptr;
    engine::Object* level19CheckPoints1 = nullptr;
    engine::Object* level19CheckPoints2 = nullptr;
    engine::Object* Level19FirePlaceCharacter = nullptr;
    engine::Camera* l19MidCamera = nullptr;
    engine::Camera* l07MidCamera = nullptr;
    engine::Object* canvas = nullptr;  // the driving interface, hidden during cut-scenes
    engine::Object* l19Midpoint = nullptr;
    engine::Object* l07Midpoint = nullptr;
    engine::Object* l07Midpointman = nullptr;
    const engine::AudioClip* callTaxi = nullptr;
    engine::Object* city = nullptr;  // the town, shown at set-up
    engine::Transform* spawnPoint = nullptr;  // where a respawn puts the car
    engine::RigidBody* rb = nullptr;          // the car in use, for the respawn
    engine::CarController* car = nullptr;

    void awake() override;
    void start() override;
    void onDestroy() override;
    const engine::Operations& operations() const override;

    int levelIndex() const override;
    int levelCount() const override;
    engine::Object* levelRoot() const override;
    void playNext() override { nextLevelCityMode(); }
    void playAgain() override { Retry(); }

    void Pause() override;
    void Resume() override;
    void Retry() override;
    void RetryforPausePanel() override;
    void nextLevelCityMode();
    void SkipLevel() override;
    void GiveRewardLevelSkip() override;
    void DoubleReward() override;
    void Give2XReward() override;
    void Exit() override;
    void Respawn();
    void MainControlsAnimation() override;
    void SetColor(int id);
    void SelectedCar() override;
    void SetTimer() override;
    void ButtonClick();

protected:
    void runEnded(bool won) override;
    void grantPaint(int id) override;

private:
    // "CityUnlocks" + 1, the next level index, stored as the City level to continue
    // with, and the paint flags cleared, in one commit.
    void advanceLevel();
    bool leftForTheMenu_ = false;  // set-up found no level to play and went back to the menu
};
