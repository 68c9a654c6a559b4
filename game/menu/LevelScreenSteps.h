#pragma once
// The steps the three level screens share: showing the locks and the one watch-ad
// button for an unlock count, marking the current level's button, raising an unlock
// count, and loading a driving scene behind a fill bar.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace level_screen {

// Every lock shown, then locks 0..index-1 hidden; only watchAdLevel[index] shown, if any.
void showLocks(int index, const std::vector<engine::Object*>& levelLocks,
               const std::vector<engine::Object*>& watchAdLevel);
// Disables the animator of level - 1 (level >= 1) and enables the one of `index`, where
// they exist; the others keep their state.
void markLevel(int level, int index, const std::vector<engine::Animator*>& levelAnimators);
// Stores the count under `key` plus one.
void raiseUnlocks(std::string_view key);
// Loads `scene` asynchronously; each frame until done the bar shows progress / 0.9.
engine::Routine loadBehindBar(std::string scene, engine::Image* bar);

// Delay between a pick and the start of the load, in scaled seconds.
inline constexpr double kLoadDelay = 0.5;

}  // namespace level_screen
