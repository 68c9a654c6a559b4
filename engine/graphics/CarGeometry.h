#pragma once
// The triangles of a car model, in the frame of its root (origin on the ground under
// the middle of the wheelbase, facing +Z), one geometry per material.
#include "engine/graphics/Geometry.h"
#include "engine/graphics/ProceduralModels.h"

namespace engine {

// How much of the model to draw: all of it for the cars people drive and look at, less
// (coarser curves, plain wheels) for the rows of parked cars.
enum class CarDetail { full, parked };

struct CarGeometry {
    Geometry paint;  // body, cabin, mirrors, spoiler
    Geometry glass;
    Geometry trim;  // bumpers, grille, plates, sills, mirror arms (vertex colours)
    Geometry headlamps, tailLamps, reverseLamps;
};

CarGeometry carGeometry(const CarShape& shape, CarDetail detail = CarDetail::full);

// A right-hand wheel, tyre and spoked rim (vertex colours), centred on its axle, which
// runs along X; its outer face looks towards +X. Mirror it for the left side.
Geometry wheelGeometry(const CarShape& shape, CarDetail detail = CarDetail::full);

}  // namespace engine
