#pragma once
// Wires a built City level's scripted scenes into the City run: each of its scenes'
// characters into the run's field of the same name, and at a mid-point the two sets it
// swaps, the zone, and the staged parts built for it (the taxi call's camera; the fire
// and the camera flying round it).
#include "game/content/CityLevelData.h"
#include "game/content/TownData.h"
#include "game/gameplay/MyCityModeGameManager.h"
#include "game/scenes/CityLevelBuilder.h"

void wireScriptedScenes(MyCityModeGameManager& run, const BuiltCityLevel& built,
                        const content::CityLevelData& level, const content::Town& town);
