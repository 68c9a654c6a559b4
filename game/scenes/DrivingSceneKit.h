#pragma once
// What every driving scene builds and wires the same way around its manager: the
// player cars, the cameras, the driving screen's common widgets and buttons, the
// hearts, the input feeding the car, and the run's sounds.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/vehicle/FollowCamera.h"
#include "game/content/CarData.h"
#include "game/gameplay/DrivingRun.h"
#include "game/scenes/DrivingScreen.h"
#include "game/scenes/ScenePalette.h"

// The looks of the driving scenes by day: the sun alone over a Classic lot, and over the
// town with its fog. Scenes that lead to them (the menu) have their shaders made ahead.
inline constexpr engine::ShaderLook kClassicDaylight{{1, 0, 0}, false};
inline constexpr engine::ShaderLook kTownDaylight{{1, 0, 0}, true};

// The names a mode gives the operations its common buttons call.
struct DrivingOperations {
    const char* click = "PlayButtonClick";
    const char* next = "nextLevel";
};

// One car per entry, each with the trigger dispatcher, hidden until the manager shows
// the selected one; their paints go to the run for the paint rewards.
void addPlayerCars(engine::Engine& engine, const std::vector<content::CarData>& cars, const ScenePalette& palette,
                   DrivingRun& run);

// The driving camera, and a wider one behind it that takes over when the driving
// camera is switched off on parking success; the driving one is the run's.
void addDrivingCameras(engine::Engine& engine, DrivingRun& run);

// The common widgets into the run's fields, their buttons to its operations, the hearts,
// the input components, Esc / pad B for pause and resume, Enter / pad A for the main
// button of what is on screen, the bonus meter and the
// driving aids (camera choice, sensors, guide lines; call after addDrivingCameras).
void wireDrivingScreen(const DrivingScreen& screen, DrivingRun& run, const DrivingOperations& ops);
// Only the common widgets into the run's fields: for a second manager of the scene
// whose buttons the first one's are.
void wireRunWidgets(const DrivingScreen& screen, DrivingRun& run);

// The cheer, the praise clips and the hit sound.
void wireDrivingSounds(engine::Engine& engine, DrivingRun& run);
