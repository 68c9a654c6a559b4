#pragma once
// Builds one Classic level from its level file under a root object: the start marker and
// the level's confetti with the bay's glow at once; the lot itself (the ground, the
// painted bay with its "park" trigger, walls and their "sideWall" zones, obstacles,
// ticket barriers, coins, trigger zones with arrows painted on the ground, props, ramps
// and decks, the scenery of its setting round it) the first time the root shows.
#include "engine/core/Object.h"
#include "game/content/LevelData.h"
#include "game/scenes/ScenePalette.h"

struct BuiltLevel {
    engine::Object* root = nullptr;
    engine::Object* startMarker = nullptr;  // the car's start pose
    engine::Object* confetti = nullptr;     // inactive until the car parks
};

BuiltLevel buildLevel(engine::Engine& engine, const content::LevelData& level, int index,
                      const ScenePalette& palette);
