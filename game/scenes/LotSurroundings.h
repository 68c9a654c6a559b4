#pragma once
// The scenery round a Classic lot, outside its ground where no car goes: a kerb and a
// pavement along the ground's edge, a hedge or a fence, trees, what the level's setting
// shows on the far side (a school's flag and bus, a mall's pylon, a harbour's water and
// cranes, a hospital's tower, a station's tracks and train, a town's houses), blocks
// either side and a skyline far off; none of it at the lowest quality. Drawn only,
// as a few merged meshes per part of the surroundings.
#include "engine/core/Object.h"
#include "game/content/LevelData.h"
#include "game/scenes/ScenePalette.h"

// Builds the scenery of `level` under `surroundings`; `index` seeds its variety.
void buildSurroundings(engine::Object& surroundings, const content::LevelData& level, int index,
                       const ScenePalette& palette);
