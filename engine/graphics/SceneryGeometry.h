#pragma once
// Low-poly scenery: trees, hedges, fences, lamp posts and buildings, each standing on
// its origin, as geometries to draw with the materials their parts name. Colours are
// vertex colours (the materials ask for them), so one material serves many tints;
// `seed` varies a shape and its tint the same way on every run.
#include "engine/graphics/Geometry.h"

namespace engine {

struct TreeGeometry {
    Geometry trunk;  // plain
    Geometry crown;  // foliage (a leaves texture)
};
// A broadleaf or, for some seeds, a conifer, `height` tall with a crown `width` across.
TreeGeometry treeGeometry(float height, float width, unsigned seed);

// A clipped hedge along +Z from the origin, `length` long, in segments of slightly
// different heights and greens (foliage).
Geometry hedgeGeometry(float length, float height, float depth, unsigned seed);

enum class FenceStyle { railings, mesh, wooden };
// Posts and rails along +Z from the origin (plain).
Geometry fenceGeometry(float length, float height, FenceStyle style);

struct LampGeometry {
    Geometry post;  // plain
    Geometry head;  // the lamp's glass, lit at night
};
// A street lamp `height` tall whose arm reaches towards +Z.
LampGeometry lampGeometry(float height);

struct BuildingGeometry {
    Geometry walls;  // facade: texture coordinates by the metre, one picture per 12 m
    Geometry roof;   // plain
};
// A block of `size` (across, high, along) standing on its origin, its walls tinted
// `tint`, a parapet and a few plant boxes on its flat roof.
BuildingGeometry buildingGeometry(Vec3 size, Color tint, unsigned seed);

// A tint near `base`, each channel moved by up to `spread`, drawn from `seed`.
Color varied(Color base, float spread, unsigned seed);

}  // namespace engine
