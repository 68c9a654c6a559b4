#pragma once
// A ticket barrier across a lane: the post, the striped arm on a pivot whose animator
// raises it over the barrier's opening time, and the waiting zone in front of it that
// runs the animator while a car stands in it.
#include "engine/core/Object.h"
#include "game/content/LevelData.h"
#include "game/scenes/ScenePalette.h"

// Returns the arm's pivot, the object that carries the animator.
engine::Object& buildTicketBarrier(engine::Object& root, const content::TicketBarrier& barrier, int index,
                                   const ScenePalette& palette);

inline constexpr float kBarrierOpenDegrees = 80;
