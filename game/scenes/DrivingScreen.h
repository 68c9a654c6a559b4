#pragma once
// The driving screen of every driving scene: the HUD (coins, hearts, turn arrows, pause,
// gear selector, engine-start button, pedals and steering) and the pause, loading, win
// and lose panels, plus the parts a mode asks for: Classic's tutorial overlays, privacy
// notice and car-reward panel, the City's countdown, instruction banner, respawn button
// and paint offers, the story's countdown and paint offers. It only builds the widgets; the scene wires them to its manager.
#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/DrivingButtons.h"
#include "engine/vehicle/SteeringWheel.h"
#include "game/content/LevelData.h"
#include "game/gameplay/CarGiveOnComplete.h"

struct TutorialOverlay {
    engine::Object* overlay = nullptr;
    engine::Object* hand = nullptr;
};

// The success panel's multiplier meter: the swinging needle "Arrow" and its zones.
struct BonusMeter {
    engine::Object* arrow = nullptr;  // carries an animator and a disabled 2D box
    std::array<engine::Object*, 4> zones{};  // "2x" .. "5x"
    engine::Button* watchVideo = nullptr;
};

// The parts a mode's screen has beyond the common ones.
struct DrivingScreenParts {
    std::array<content::Tutorial, 3> tutorials{};  // Classic levels 1 to 3
    bool classic = false;  // tutorials, the privacy notice, the car-reward panel
    bool city = false;     // countdown, instruction banner, respawn, paint offers
    bool story = false;    // countdown, paint offers
};

struct DrivingScreen {
    engine::Object* canvas = nullptr;
    // Driving HUD.
    engine::Text* coinText = nullptr;
    std::array<engine::Object*, 3> redHearts{};
    engine::Object* hearts = nullptr;
    engine::Image* turnLeft = nullptr;
    engine::Image* turnRight = nullptr;
    engine::Button* pause = nullptr;
    engine::Button* skip = nullptr;
    engine::Scrollbar* gear = nullptr;
    engine::Object* gearDriveImg = nullptr;
    engine::Object* gearReverseImg = nullptr;
    engine::Button* startEngine = nullptr;
    engine::Object* drvCanvasObjectsContainer = nullptr;  // pedals and steering, grown in
    engine::Object* gameplayAllControls = nullptr;        // gear and pause, grown in
    engine::Object* drvControls = nullptr;                // carries the driving buttons
    engine::DrivingButtons* drivingButtons = nullptr;
    engine::SteeringWheel* steeringWheel = nullptr;
    std::array<TutorialOverlay, 3> tutorials{};
    // Aids: the camera button, and the sensors' car outline with a graded bar per
    // sensor (front left, front, front right, rear left, rear, rear right), each bar's
    // segments from the outer to the inner.
    engine::Button* cameraButton = nullptr;
    engine::Object* sensorPanel = nullptr;
    std::array<std::array<engine::Object*, 3>, 6> sensorBars{};
    // Panels.
    engine::Object* pauseMenu = nullptr;
    engine::Button* resume = nullptr;
    engine::Button* pauseRestart = nullptr;
    engine::Button* pauseHome = nullptr;
    engine::Object* privacyPanel = nullptr;
    engine::Button* privacyLink = nullptr;
    engine::Button* privacyAccept = nullptr;
    engine::Object* loadingPanel = nullptr;
    engine::Object* winPanel = nullptr;
    engine::Text* finishScoreTmpText = nullptr;
    engine::Text* finish2xScoreText = nullptr;
    std::array<engine::Image*, 3> winStars{};
    engine::Button* doubleReward = nullptr;
    engine::Button* winNext = nullptr;
    engine::Button* winRetry = nullptr;
    engine::Button* winHome = nullptr;
    BonusMeter bonus;
    CarGiveOnComplete* carReward = nullptr;
    engine::Button* rewardNext = nullptr;
    engine::Button* rewardHome = nullptr;
    engine::Object* losePanel = nullptr;
    engine::Button* loseRetry = nullptr;
    engine::Button* loseSkip = nullptr;
    engine::Button* loseHome = nullptr;
    engine::Text* loseReason = nullptr;
    // City and story parts.
    engine::Text* countDown = nullptr;
    engine::Object* instructionPanel = nullptr;  // its animator leaves on "instructioncheck"
    engine::Text* instructionText = nullptr;
    engine::Button* respawn = nullptr;
    std::array<engine::Button*, 3> paintOffers{};  // red, yellow, blue
};

DrivingScreen buildDrivingScreen(engine::Engine& engine, const DrivingScreenParts& parts);
