#pragma once
// The gameplay components that level objects carry: hit counting and blinking on
// obstacles, the pickup on coins, the barrier script on a barrier's waiting zone.
#include "engine/core/Object.h"
#include "game/scenes/ScenePalette.h"

// `hit` is the object with the obstacle's collider and renderer; it blinks red, or white
// when its own colour is near red, so that a blink shows on every paint.
void addObstacleGameplay(engine::Object& hit, bool counts, bool blink, const ScenePalette& palette);
// `sparkle` is the pickup effect, shown after the coin itself is gone.
void addCoinPickup(engine::Object& coin, engine::Object& sparkle);
// `arm` carries the barrier's animator.
void addBarrierGameplay(engine::Object& waitZone, engine::Object& arm);
