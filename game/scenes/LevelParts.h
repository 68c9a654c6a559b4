#pragma once
// The parts a level is built from, shared by the Classic levels (LevelBuilder) and the
// City's town and levels: each builds one kind of thing from the level format under
// `root`, with its looks, colliders and gameplay components.
#include <vector>

#include "engine/core/Object.h"
#include "game/content/LevelData.h"
#include "game/scenes/ScenePalette.h"

namespace level_parts {

// The ground plane, solid below; a night ground is cut into small cells for the lamps.
void buildGround(engine::Object& root, const content::Ground& ground, bool night,
                 const ScenePalette& palette);
// The painted bay and its glow.
void buildBay(engine::Object& root, const content::Bay& bay, const ScenePalette& palette);
// The "park" trigger over the bay, closed until its watcher sees the car parked.
engine::Object& buildParkTrigger(engine::Object& root, const content::Bay& bay);
void buildWalls(engine::Object& root, const std::vector<content::Wall>& walls,
                const ScenePalette& palette);
// Trigger boxes tagged with each zone's tag, named TAG + "Zone" + index; returns them.
std::vector<engine::Object*> buildZones(engine::Object& root,
                                        const std::vector<content::Zone>& zones);
// Coins "Coin0".. with their pickup sparkles "CoinSparkle0"..
void buildCoins(engine::Object& root, const std::vector<engine::Vec3>& coins,
                const ScenePalette& palette);
// The level's props (PropBuilders.h); `index` varies their shapes and tints level by level.
void buildProps(engine::Object& root, const content::LevelData& level, int index,
                const ScenePalette& palette);
void buildRamps(engine::Object& root, const std::vector<content::Ramp>& ramps,
                const ScenePalette& palette);
void buildDecks(engine::Object& root, const std::vector<content::Deck>& decks,
                const ScenePalette& palette);
// "StartPosition", the car's start pose.
engine::Object& buildStartMarker(engine::Object& root, const content::Pose& start);
// "Confetti" over the bay with the bay's glow under it, inactive until the car parks.
engine::Object& buildConfetti(engine::Object& root, const content::Bay& bay,
                              const ScenePalette& palette);

}  // namespace level_parts
