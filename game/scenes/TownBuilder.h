#pragma once
// Builds the City's town from its file under one root object "City": the ground, the
// pavements with their kerbs, buildings with their windows, signs and awnings, hedges,
// parapets and islands, trees, lamps, benches, the bus shelter, fountains, the road
// markings and the parking plaza's ramp and upper deck. Nothing in it moves: it carries
// colliders and looks, no per-frame components. Its materials are shared and mapped in
// metres, so that many boxes wear a handful of materials.
#include "engine/core/Engine.h"
#include "engine/graphics/Light.h"
#include "game/content/CityLevelData.h"
#include "game/content/TownData.h"
#include "game/scenes/ScenePalette.h"

struct BuiltTown {
    engine::Object* root = nullptr;          // "City"
    engine::Object* fireBuilding = nullptr;  // "FireBuilding", set alight by a later scene
};

// At dusk the lamps glow (they light nothing, which keeps the frame cheap).
BuiltTown buildTown(engine::Engine& engine, const content::Town& town, const ScenePalette& palette,
                    content::CityLight light);

// The sky, ambient light and fog of a City level, and the sun's direction, colour and
// strength.
void lightTown(engine::Engine& engine, content::CityLight light, engine::Light& sun);
