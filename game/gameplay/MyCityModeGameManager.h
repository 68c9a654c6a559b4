#pragma once
// PLACEHOLDER until the City mode is built: only the fields and operations that the
// shared driving components (trigger dispatcher, obstacle counter, coins) reach on
// the City manager, so that their City branches compile. The City mode replaces this
// header with the real manager; until then Win and GameOver only log that they are
// missing, and no scene carries this component.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/FollowCamera.h"

class MyCityModeGameManager : public engine::Component {
public:
    static inline MyCityModeGameManager* instance = nullptr;

    std::vector<engine::Object*> confettiParticles;
    engine::Image* turnLeft = nullptr;
    engine::Image* turnRight = nullptr;
    const engine::AudioClip* cheeringCrowed = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::Text* coinText = nullptr;
    const engine::AudioClip* goodJob = nullptr;
    const engine::AudioClip* excellent = nullptr;
    const engine::AudioClip* wow = nullptr;
    int collisionsCount = 0;
    engine::AudioSource* collisionSound = nullptr;
    engine::FollowCamera* drvCam = nullptr;
    engine::Object* drvControls = nullptr;
    engine::Object* drvCanvasObjectsContainer = nullptr;
    engine::Object* gameplayAllControls = nullptr;
    engine::Object* steeringWheel = nullptr;
    engine::Object* instructionPanel = nullptr;
    engine::Text* instructionPanelText = nullptr;
    engine::Transform* spawnPoint = nullptr;

    void Win() { engine::Log::warning("MyCityModeGameManager.Win: the City mode is not built yet"); }
    void GameOver() { engine::Log::warning("MyCityModeGameManager.GameOver: the City mode is not built yet"); }

    void start() override { instance = this; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
