#pragma once
// The staged parts of the City's two cut-scenes, built under the level that plays them
// and off until their scene turns them on: at the taxi call (level 7) a camera that looks
// at the roadside man and the car pulling up beside him; at the burning building (level
// 19) the fire itself, always burning in that level, and a camera whose animator, disabled
// until the cut-scene, flies it round the fire.
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "game/content/LevelData.h"

// Above the driving camera, so that it is the one drawn while on.
inline constexpr int kCutSceneCameraDepth = 10;
// How long the fire camera's flight lasts; the cut-scene holds the car as long.
inline constexpr float kFireFlightSeconds = 5.0f;

// `midpoint` is the zone the car stops in (it is frozen as it reaches it), `man` the
// figure it stops for.
engine::Camera& buildTaxiCallCamera(engine::Object& levelRoot, const content::Box& midpoint,
                                    const engine::Object& man);

// Flames over the roof of `building` and out of the upper windows of its side nearest
// to `street`, the smoke above, and an orange light flickering over the street.
engine::Object& buildFire(engine::Object& levelRoot, const content::Box& building,
                          engine::Vec3 street);

// The camera that flies round `building`, starting on the side of `street` and going a
// third of the way round, looking at the fire.
engine::Camera& buildFireCamera(engine::Object& levelRoot, const content::Box& building,
                                engine::Vec3 street);
