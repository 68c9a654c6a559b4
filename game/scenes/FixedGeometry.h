#pragma once
// Marks the renderers nothing can move or change while their scene part shows (the
// ground, paint, walls, buildings, props, ramps, decks, the still parts of parked cars
// and barriers): every object from theirs up to `root` holds only shapes, colliders and
// lamps. The view may draw them merged per material.
#include "engine/core/Object.h"

void markFixedGeometry(engine::Object& root);
