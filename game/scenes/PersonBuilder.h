#pragma once
// The town's people: a low-poly person built from boxes and spheres, 1.75 m tall, whose
// arms and legs hang from joints so that clips can swing them, in a few looks; and the
// moves of the people of the scripted scenes, an animator controller with the bool
// parameters "point" (the right arm raised to hail, and held) and "iswalk" (a short walk
// straight ahead, then standing).
//
//   Person                the whole figure, origin at the feet, facing +Z; the walk moves it
//     Body                the hips; head, torso, arms and legs hang from it
//       ArmL, ArmR        shoulder joints, the arm hanging down
//       LegL, LegR        hip joints
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"

// How far the walk goes, in metres, and how long it takes.
inline constexpr float kPersonWalkLength = 1.6f;
inline constexpr float kPersonWalkSeconds = 2.0f;

// How many looks there are; buildPerson takes any number and wraps it.
inline constexpr int kPersonLooks = 6;

// A person under `parent` at its origin, in look `look` (clothes, skin and hair).
engine::Object& buildPerson(engine::Object& parent, int look);

// The moves, shared by every animator that plays them; the clips act on the paths above
// from the object that carries the animator (the parent given to buildPerson).
std::shared_ptr<const engine::AnimatorController> personMoves();
