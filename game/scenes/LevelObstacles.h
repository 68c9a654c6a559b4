#pragma once
// The obstacles of a level: cones, bollards, parked cars, road barriers and pillars, and
// where the level says so counting hits and blinking when hit. Cones and road barriers
// are light bodies that the car pushes over; the rest stand fast.
#include <vector>

#include "engine/core/Object.h"
#include "game/content/LevelData.h"
#include "game/scenes/ScenePalette.h"

void buildObstacles(engine::Object& root, const std::vector<content::Obstacle>& obstacles,
                    const ScenePalette& palette);
