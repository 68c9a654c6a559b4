#pragma once
// One of the player's cars from its car data: the procedural model (its lamps lit by
// the car's state, dust behind the rear wheels when the handbrake slides it), a rigid
// body with a body-sized box, the car controller on four raycast wheels, tagged
// "Player". Its first child is the sign shown when the car has parked.
#include "engine/core/Engine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ProceduralModels.h"
#include "engine/vehicle/CarController.h"
#include "game/content/CarData.h"
#include "game/scenes/ScenePalette.h"

struct PlayerCar {
    engine::Object* root = nullptr;
    engine::CarController* controller = nullptr;
    engine::MaterialRef paint;  // the body's paint, shared by its parts
};

PlayerCar buildPlayerCar(engine::Engine& engine, const content::CarData& car, const ScenePalette& palette);

// The car data's body as the model builder takes it.
engine::CarShape carModelShape(const content::CarShape& shape);

// Height of the suspension mounts above the car's origin (on the ground): the wheels
// hang at their rest length and just touch the ground.
float wheelMountHeight(const content::CarData& car);
