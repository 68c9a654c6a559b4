#pragma once
// Simple solids appended to a Geometry, each with flat faces (the low-poly look lit
// per face). Texture coordinates are either 0..1 per face or, with `uvPerMetre` above
// 0, the face's own size in metres times it, so a texture keeps its scale on faces of
// every size (windows on a facade, joints on a kerb).
#include <vector>

#include "engine/graphics/Geometry.h"

namespace engine {

struct Placement {
    Vec3 at;      // where the shape's origin goes
    Quat turn{};  // turned about that origin first
};

// Which faces of a box to draw: all six, all but the bottom (for what stands on the
// ground), or the four upright sides (walls, bars).
enum class BoxFaces { all, open, sides };

// A box centred on `p.at`.
void addBox(Geometry& g, const Placement& p, Vec3 size, Color color, float uvPerMetre = 0,
            BoxFaces faces = BoxFaces::all);

// A round column standing on `p.at` along +Y: radius `bottom` at its foot and `top` at
// its head (0 makes a cone), capped at both ends where the radius is above 0.
void addColumn(Geometry& g, const Placement& p, float bottom, float top, float height, int segments,
               Color color);

// A lumpy ball of `radii` centred on `p.at`: an octahedron cut once into 32 faces,
// each corner pushed in or out by up to `lumpiness` of its radius (seeded, so the same
// seed gives the same lump). Tree crowns, bushes.
void addLump(Geometry& g, const Placement& p, Vec3 radii, float lumpiness, unsigned seed,
             Color color);

// A convex cross-section in the x-y plane swept from z = 0 to z = length, its ends
// capped (either winding of the corners will do).
void addExtrusion(Geometry& g, const Placement& p, const std::vector<Vec2>& section, float length,
                  Color color, float uvPerMetre = 0);

}  // namespace engine
