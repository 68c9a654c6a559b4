/*
 * Generates trees, hedges, fences, street lamps and buildings by appending boxes, columns and
 * lumps to geometries returned by value. Nothing is kept between calls: variation comes from the
 * seed alone, so the same arguments give the same model. Parts that may need a material of their
 * own, such as a lamp's head or a building's walls, go into separate geometries. Hedges and fences
 * run from z = 0 along +Z, while the other models stand on the origin.
 */
#include "engine/graphics/SceneryGeometry.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/graphics/GeometryShapes.h"

namespace engine {

// Uses a generator of its own, so choosing a colour never shifts the random numbers that shape a
// model. With a spread of 0.05 a channel moves by at most 0.05 + 0.015 = 0.065 before clamping;
// alpha is kept.
Color varied(Color base, float spread, unsigned seed) {
    std::mt19937 rng(seed * 2654435761u + 1);
    std::uniform_real_distribution<float> d(-spread, spread);
    const float shade = d(rng);  // mostly lighter or darker, a little hue
    return {std::clamp(base.r + shade + d(rng) * 0.3f, 0.0f, 1.0f),
            std::clamp(base.g + shade + d(rng) * 0.3f, 0.0f, 1.0f),
            std::clamp(base.b + shade + d(rng) * 0.3f, 0.0f, 1.0f), base.a};
}

TreeGeometry treeGeometry(float height, float width, unsigned seed) {
    TreeGeometry t;
    const Color bark = varied({0.38f, 0.27f, 0.17f, 1}, 0.05f, seed);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    // Every third seed gives a conifer, so neighbouring seeds mix both kinds of tree.
    if (seed % 3 == 0) {
        // A conifer: a short trunk under three stacked cones, darker green.
        addColumn(t.trunk, {}, 0.12f, 0.09f, height * 0.25f, 6, bark);
        const Color green = varied({0.16f, 0.36f, 0.2f, 1}, 0.05f, seed + 1);
        for (int tier = 0; tier < 3; ++tier) {
            // The tiers start at 0.15, 0.4 and 0.65 of the height and are each 0.45 of it tall, so
            // each cone hides the tip of the one below. The radius shrinks to 1, 0.75 and 0.5 of
            // half the width.
            const float base = height * (0.15f + 0.25f * tier),
                        r = width * 0.5f * (1 - 0.25f * tier);
            addColumn(t.crown, {{0, base, 0}, Quat::yawDegrees(float(tier) * 20)}, r, 0,
                      height * 0.45f, 8, green);
        }
        return t;
    }
    addColumn(t.trunk, {}, 0.15f, 0.1f, height * 0.5f, 6, bark);
    const Color green = varied({0.27f, 0.5f, 0.21f, 1}, 0.07f, seed + 1);
    const float r = width * 0.5f;
    // Before the lumps the crown spans 0.34 to 1.02 of the height, so the trunk, which ends at
    // 0.5, disappears inside it. The centre strays sideways by up to a tenth of the radius.
    addLump(t.crown, {{r * 0.1f * u(rng), height * 0.68f, r * 0.1f * u(rng)}},
            {r, height * 0.34f, r}, 0.2f, seed, green);
    return t;
}

Geometry hedgeGeometry(float length, float height, float depth, unsigned seed) {
    Geometry g;
    // Pieces are about 5 m long, and at least one is made so that the division below holds: 12 m
    // gives two pieces of 6 m.
    const int segments = std::max(1, int(std::round(length / 5.0f)));
    const float step = length / segments;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    for (int i = 0; i < segments; ++i) {
        // The height is drawn before the depth; changing the order of the draws would reshape
        // existing hedges.
        const float h = height * (1 + 0.06f * u(rng));
        const Color green = varied({0.24f, 0.45f, 0.2f, 1}, 0.05f, seed + unsigned(i));
        // The extra 0.02 makes neighbours overlap by 2 cm, so no gap shows between pieces of
        // different height.
        addBox(g, {{0, h / 2, step * (i + 0.5f)}}, {depth * (1 + 0.05f * u(rng)), h, step + 0.02f},
               green, 0.5f, BoxFaces::open);
    }
    return g;
}

Geometry fenceGeometry(float length, float height, FenceStyle style) {
    Geometry g;
    struct Look {
        Color color;
        float postEvery, postSize, barEvery;
        int rails;
    };
    const Look look =
        style == FenceStyle::railings ? Look{{0.12f, 0.13f, 0.14f, 1}, 3.0f, 0.08f, 1.5f, 2}
        : style == FenceStyle::mesh   ? Look{{0.18f, 0.42f, 0.26f, 1}, 3.0f, 0.07f, 0, 3}
                                      : Look{{0.5f, 0.36f, 0.22f, 1}, 2.0f, 0.11f, 0, 3};
    // This counts the spans, and the loop sets one post more. Railings 10 m long get three spans
    // and four posts, 3.33 m apart, with a post exactly at each end.
    const int posts = std::max(1, int(std::round(length / look.postEvery)));
    for (int i = 0; i <= posts; ++i) {
        addBox(g, {{0, height / 2, length * float(i) / posts}},
               {look.postSize, height, look.postSize}, look.color, 0, BoxFaces::open);
    }
    for (int r = 0; r < look.rails; ++r) {
        // Two rails sit near the foot and the top at fixed distances; three sit at 0.25, 0.55 and
        // 0.85 of the height.
        const float y =
            look.rails == 2 ? (r == 0 ? 0.15f : height - 0.08f) : height * (0.25f + 0.3f * r);
        const Vec3 size =
            style == FenceStyle::wooden ? Vec3{0.04f, 0.14f, length} : Vec3{0.04f, 0.05f, length};
        addBox(g, {{0, y, length / 2}}, size, look.color);
    }
    // Only railings have a bar spacing; the test also keeps the zero of the other styles out of
    // the division.
    if (look.barEvery > 0) {
        const int bars = int(length / look.barEvery);
        for (int i = 1; i < bars; ++i) {
            addBox(g, {{0, height / 2, look.barEvery * i}}, {0.025f, height - 0.12f, 0.025f},
                   look.color, 0, BoxFaces::sides);
        }
    }
    return g;
}

LampGeometry lampGeometry(float height) {
    LampGeometry l;
    const Color metal{0.3f, 0.32f, 0.35f, 1};
    addColumn(l.post, {}, 0.11f, 0.11f, 0.5f, 8, metal);  // the foot
    addColumn(l.post, {}, 0.08f, 0.055f, height, 8, metal);
    addBox(l.post, {{0, height - 0.05f, 0.45f}}, {0.06f, 0.06f, 0.9f}, metal);  // the arm
    addBox(l.post, {{0, height - 0.02f, 0.9f}}, {0.3f, 0.1f, 0.55f}, metal);    // the housing
    // The head spans height - 0.11 to height - 0.07, where the housing's underside begins, so it
    // hangs just below it.
    addBox(l.head, {{0, height - 0.09f, 0.9f}}, {0.24f, 0.04f, 0.45f}, {1, 1, 1, 1});
    return l;
}

BuildingGeometry buildingGeometry(Vec3 size, Color tint, unsigned seed) {
    BuildingGeometry b;
    // One texture repeat covers 12 m, so a front 24 m wide shows two. Top and bottom are left out,
    // as the roof slab closes the top.
    addBox(b.walls, {{0, size.y / 2, 0}}, size, tint, 1.0f / 12, BoxFaces::sides);
    const Color roof{0.42f, 0.42f, 0.44f, 1},
        parapet = varied({tint.r * 0.8f, tint.g * 0.8f, tint.b * 0.8f, 1}, 0.03f, seed);
    // The slab's top is level with the walls' top, and it is 2.5 cm smaller on each side so that
    // its edges do not coincide with the walls.
    addBox(b.roof, {{0, size.y - 0.05f, 0}}, {size.x - 0.05f, 0.1f, size.z - 0.05f}, roof, 0,
           BoxFaces::open);
    // The parapet: four low walls round the roof's edge.
    const float t = 0.25f, h = 0.6f;
    for (float side : {-1.0f, 1.0f}) {
        addBox(b.roof, {{side * (size.x - t) / 2, size.y + h / 2 - 0.1f, 0}}, {t, h, size.z},
               parapet, 0, BoxFaces::open);
        // These two are shorter by both thicknesses, so they fit between the full-depth walls
        // without overlapping at the corners: 19.5 m on a 20 m roof.
        addBox(b.roof, {{0, size.y + h / 2 - 0.1f, side * (size.z - t) / 2}},
               {size.x - 2 * t, h, t}, parapet, 0, BoxFaces::open);
    }
    // Plant boxes on the roof.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-0.3f, 0.3f);
    // Even seeds give one box, odd seeds two.
    const int units = 1 + int(seed % 2);
    for (int i = 0; i < units; ++i) {
        // Centred 0.6 above the roof and 1.2 high, a box stands right on it. On a 20 m side its
        // centre is at most 6 m from the middle.
        addBox(b.roof, {{size.x * u(rng), size.y + 0.6f, size.z * u(rng)}}, {2.2f, 1.2f, 1.6f},
               {0.62f, 0.63f, 0.64f, 1}, 0, BoxFaces::open);
    }
    return b;
}

}  // namespace engine
