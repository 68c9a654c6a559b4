#pragma once
// The looks of the props levels and the town stand about: trees, kerbs, lamps and
// buildings, each drawn under the object at the centre of its box (scene_shapes'
// boxObject), with its solid collider. A building wears the look of the place it
// stands in (brick and a sign for a school, a red cross for a hospital, ...); `seed`
// varies shapes and tints the same way on every run.
#include "engine/core/Object.h"
#include "game/content/LevelData.h"
#include "game/scenes/ScenePalette.h"

void buildTree(engine::Object& o, const content::Box& box, unsigned seed,
               const ScenePalette& palette);
void buildKerb(engine::Object& o, const content::Box& box, const ScenePalette& palette);
// Clipped in segments of slightly different greens, along the box's length (z).
void buildHedge(engine::Object& o, const content::Box& box, unsigned seed, const ScenePalette& palette);
// Lit, with a light under its head, at night.
void buildLamp(engine::Object& o, const content::Box& box, bool night, const ScenePalette& palette);
void buildBuilding(engine::Object& o, const content::Box& box, content::Setting setting,
                   unsigned seed, bool night, const ScenePalette& palette);
