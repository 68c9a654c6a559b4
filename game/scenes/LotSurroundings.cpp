/*
 * Gathers the scenery round one lot into a single batch and builds it under the surroundings
 * object in one go. buildSurroundings makes a Scenery, lets edges, the function for the level's
 * setting, blocks and skyline add their pieces to it in that order, then builds the batch and
 * marks its renderers static. These steps share the lot's bounds and one random generator, so
 * adding, removing or moving a random draw changes what is placed after it. Where the render
 * quality has distant scenery off, nothing is built.
 */
#include "game/scenes/LotSurroundings.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Engine.h"
#include "engine/graphics/GeometryBatch.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderQuality.h"
#include "engine/graphics/SceneryGeometry.h"

using content::Setting;
using engine::Color;
using engine::Geometry;
using engine::Quat;
using engine::Vec3;

namespace {

// These two distances are measured from different lines: the pavement is a width beyond the 0.3 m
// kerb, so it ends 3.3 m out, which leaves 0.3 m to the boundary line at 3.6 m.
constexpr float kPavement = 3.0f;  // wide, outside the kerb at the ground's edge
constexpr float kBoundary = 3.6f;  // the hedge or fence, out from the ground's edge
constexpr float kPavementTop = 0.06f;

// The scenery of one lot, gathered per material.
class Scenery {
public:
    // The level index alone seeds the generator (index 2 gives 15855), so the same build draws the
    // same scenery for a level each time. The standard leaves the distribution's algorithm open,
    // so another standard library may place things differently.
    Scenery(const content::LevelData& level, int index, const ScenePalette& palette)
        : level(level), p(palette), night(level.night), rng(unsigned(index) * 7919u + 17u) {
        const auto& g = level.ground;
        // `pos` is the ground's middle and size.y its extent along z: a ground of 40 by 60 m at
        // the origin gives x from -20 to 20 and z from -30 to 30.
        x0 = g.pos.x - g.size.x / 2;
        x1 = g.pos.x + g.size.x / 2;
        z0 = g.pos.z - g.size.y / 2;
        z1 = g.pos.z + g.size.y / 2;
    }

    float between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    unsigned seed() { return unsigned(rng()); }

    // A plain box standing on `foot`.
    // Nothing here casts a shadow by default: it stands too far off for its shadow to
    // show in the sun's map, which is fitted to the lot.
    void block(Vec3 foot, Vec3 size, Color c, float yaw = 0, bool shadows = false) {
        // The box is made half its height up, so `foot` is the middle of its bottom face; callers
        // stack blocks by adding the lower one's height to y.
        Geometry g;
        engine::addBox(g, {{0, size.y / 2, 0}}, size, c, 0, engine::BoxFaces::open);
        add(p.scenery, g, foot, yaw, shadows);
    }
    // Pieces go into one of eight sectors round the lot by where they stand.
    void add(const engine::MaterialRef& m, const Geometry& g, Vec3 at, float yaw = 0,
             bool shadows = false) {
        const float angle = std::atan2(at.x - cx(), at.z - (z0 + z1) / 2) / engine::kPi;  // -1..1
        // (angle + 1) * 4 runs from 0 to 8: +z gives 4 and +x gives 6. Straight towards -z it
        // comes to exactly 8, which the clamp folds into the last sector. A long piece goes wholly
        // into the sector of its placing point, however far it reaches.
        const int sector = std::clamp(int((angle + 1) * 4), 0, 7);
        batch.add(m, g, {at, Quat::yawDegrees(yaw)}, shadows, sector);
    }
    void tree(Vec3 at) {
        const engine::TreeGeometry t =
            engine::treeGeometry(between(4.0f, 6.5f), between(2.4f, 3.6f), seed());
        // Trunk and crown go in as separate pieces because the batch gathers by material.
        add(p.scenery, t.trunk, at);
        add(p.foliage, t.crown, at);
    }
    void building(Vec3 foot, Vec3 size, float yaw, bool brick = false) {
        // Drawn once and used for both the tint and the shape, so a building costs one draw from
        // the generator here.
        const unsigned s = seed();
        const Color tint = engine::varied(
            brick ? Color{0.95f, 0.92f, 0.88f, 1} : Color{0.82f, 0.8f, 0.76f, 1}, 0.08f, s);
        const engine::BuildingGeometry b = engine::buildingGeometry(size, tint, s);
        // Night swaps only the walls to their lit material; the roof uses the same one by day and
        // night.
        add(brick ? (night ? p.brickLit : p.brick) : (night ? p.facadeLit : p.facade), b.walls,
            foot, yaw);
        add(p.scenery, b.roof, foot, yaw);
    }
    // A run of `length` along the direction `yaw` from `from`, as a hedge or fence.
    void boundary(Vec3 from, float length, float yaw) {
        // There is no default: a setting without a case here gets no boundary at all.
        switch (level.setting) {
            case Setting::mall:
            case Setting::hospital:
            case Setting::town:
                add(p.foliage, engine::hedgeGeometry(length, 1.3f, 0.9f, seed()), from, yaw, false);
                break;
            case Setting::school:
            case Setting::harbour:
                add(p.scenery, engine::fenceGeometry(length, 1.9f, engine::FenceStyle::mesh), from,
                    yaw);
                break;
            case Setting::station:
                add(p.scenery, engine::fenceGeometry(length, 1.4f, engine::FenceStyle::railings),
                    from, yaw);
                break;
        }
    }

    float width() const { return x1 - x0; }
    float cx() const { return (x0 + x1) / 2; }

    // The level and the palette are held by reference, so both must outlive this object; it is a
    // local of buildSurroundings, which receives them from its caller.
    const content::LevelData& level;
    const ScenePalette& p;
    const bool night;
    std::mt19937 rng;
    float x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    engine::GeometryBatch batch;
};

// Kerb and pavement round the ground, then the boundary; the far side (+Z) is left
// open where the setting has water or tracks there.
void edges(Scenery& s, bool openNorth) {
    // The outer edge of the paving: 0.3 m of kerb plus 3 m of pavement. Each run is made longer by
    // this much at both ends, so that the strips of neighbouring sides cover the corners.
    const float out = kPavement + 0.3f;
    // Each side starts at its corner with the lower coordinate and runs towards +x (yaw 90) or +z
    // (yaw 0).
    struct Side {
        Vec3 from;
        float length, yaw;
        bool north;
    } sides[] = {{{s.x0, 0, s.z0}, s.width(), 90, false},
                 {{s.x1, 0, s.z0}, s.z1 - s.z0, 0, false},
                 {{s.x0, 0, s.z1}, s.width(), 90, true},
                 {{s.x0, 0, s.z0}, s.z1 - s.z0, 0, false}};
    for (const Side& side : sides) {
        // Outward: away from the ground's middle, across the run.
        const float r = side.yaw * engine::kDegToRad;
        const Vec3 along{std::sin(r), 0, std::cos(r)}, across{std::cos(r), 0, -std::sin(r)};
        const Vec3 mid = side.from + along * (side.length / 2);
        const Vec3 centre{s.cx(), 0, (s.z0 + s.z1) / 2};
        // Opposite sides have the same `across`, so it points out on one and in on the other, and
        // the dot product tells which. On the side at z1 it is (0, 0, -1) while the side's middle
        // lies towards +z from the centre: the product is negative and the vector is flipped to
        // +z.
        const Vec3 outward = (mid - centre).dot(across) > 0 ? across : across * -1.0f;
        // In pieces of at most 25 m, so that each can be left out when out of view.
        const float start = -out, end = side.length + out;
        // A 40 m side is 46.6 m long with its ends, so it takes ceil(46.6 / 25) = 2 pieces of 23.3
        // m each; dividing the run evenly leaves no short remainder.
        const int pieces = int(std::ceil((end - start) / 25));
        const float piece = (end - start) / pieces;
        for (int i = 0; i < pieces; ++i) {
            const Vec3 from = side.from + along * (start + piece * i);
            Geometry kerb, pavement;
            engine::addExtrusion(kerb, {},
                                 {{-0.15f, 0},
                                  {0.15f, 0},
                                  {0.15f, 0.1f},
                                  {0.11f, 0.14f},
                                  {-0.11f, 0.14f},
                                  {-0.15f, 0.1f}},
                                 piece, {}, 1.0f);
            // Centred half a piece along, so that the box starts at `from` as the kerb's extrusion
            // does.
            engine::addBox(pavement, {{0, kPavementTop / 2, piece / 2}},
                           {kPavement, kPavementTop, piece}, {}, 0.25f);
            // The kerb is 0.3 m wide, so moving it out by half of that puts its inner face on the
            // ground's edge. The pavement's middle then lies 0.3 + 1.5 = 1.8 m out, and the two
            // touch without overlapping.
            s.add(s.p.kerb, kerb, from + outward * 0.15f, side.yaw, false);
            s.add(s.p.pavement, pavement, from + outward * (0.3f + kPavement / 2), side.yaw, false);
        }
        // Comes after the paving on purpose: an open side still has its kerb and pavement, but no
        // boundary and no trees.
        if (side.north && openNorth) continue;
        // The boundary stands 3.6 m out, so it needs that much more at each end to close the
        // corners: 47.2 m for a 40 m side, in two runs of 23.6 m.
        const float run = side.length + 2 * kBoundary;
        const int runs = int(std::ceil(run / 25));
        for (int i = 0; i < runs; ++i) {
            s.boundary(side.from + along * (-kBoundary + run / runs * i) + outward * kBoundary,
                       run / runs, side.yaw);
        }
        // Trees beyond the boundary, a little irregular.
        for (float t = 4; t < side.length; t += s.between(11, 17)) {
            // At 6.5 m out or more, a trunk stands at least 2.9 m beyond the boundary line.
            s.tree(side.from + along * t + outward * s.between(6.5f, 9.5f));
        }
    }
}

// Blocks either side of the lot, set back behind the trees.
void blocks(Scenery& s, bool brick) {
    for (float side : {-1.0f, 1.0f}) {
        const float edge = side < 0 ? s.x0 : s.x1;
        for (float z = s.z0; z < s.z1; z += s.between(18, 26)) {
            // The loop steps at least 18 m along z and a building is at most 18 m deep, so the
            // footprints in a row do not overlap.
            const Vec3 size{s.between(10, 16), s.between(8, 26), s.between(12, 18)};
            // Half the width is added to the setback, so it is the near wall and not the centre
            // that stands 16 to 24 m from the lot's edge.
            s.building({edge + side * (s.between(16, 24) + size.x / 2), 0, z + size.z / 2}, size, 0,
                       brick && s.between(0, 1) > 0.5f);
        }
    }
}

// Far towers all round, hazy by day and window-lit by night; they cast no shadow.
void skyline(Scenery& s) {
    const Vec3 centre{s.cx(), 0, (s.z0 + s.z1) / 2};
    const Color haze = s.night ? Color{0.35f, 0.37f, 0.5f, 1} : Color{0.74f, 0.8f, 0.9f, 1};
    for (float a = 0; a < 360; a += s.between(6, 11)) {
        // With steps of 6 to 11 degrees the ring holds between 33 and 60 towers.
        const float r = s.between(200, 260), h = s.between(12, 42), w = s.between(14, 30);
        const Vec3 at =
            centre + Vec3{std::sin(a * engine::kDegToRad), 0, std::cos(a * engine::kDegToRad)} * r;
        Geometry tower;
        engine::addBox(tower, {{0, h / 2, 0}}, {w, h, w * 0.8f},
                       engine::varied(haze, 0.05f, s.seed()), 1.0f / 9, engine::BoxFaces::sides);
        // Turning each tower by its own bearing points its depth away from the lot, so the wide
        // face `w` looks towards the centre.
        s.add(s.night ? s.p.skylineNight : s.p.skylineDay, tower, at, a, false);
    }
}

void schoolYard(Scenery& s) {
    // A flag on its pole by the fence, a yellow bus along the pavement.
    const Vec3 pole{s.x0 + s.width() * 0.75f, 0, s.z1 + kBoundary + 2};
    Geometry flag;
    engine::addColumn(flag, {}, 0.07f, 0.05f, 9, 6, {0.85f, 0.85f, 0.85f, 1});
    engine::addBox(flag, {{0.9f, 8.3f, 0}}, {1.8f, 1.1f, 0.04f}, {0.15f, 0.35f, 0.75f, 1});
    s.add(s.p.scenery, flag, pole);
    const Vec3 bus{s.x1 + kPavement + 3.0f, 0, s.z0 + (s.z1 - s.z0) * 0.3f};
    s.block(bus + Vec3{0, 0.45f, 0}, {2.5f, 2.6f, 11}, {0.97f, 0.75f, 0.1f, 1});
    // The window band is 4 cm wider than the body, so it stands out 2 cm on each side; at equal
    // width the faces would share a plane and flicker. The ambulance's stripe and the train's
    // windows use the same margin idea.
    s.block(bus + Vec3{0, 1.9f, 0}, {2.54f, 0.8f, 9.6f}, {0.08f, 0.1f, 0.12f, 1}, 0, false);
    for (float z : {-3.5f, 3.5f})
        s.block(bus + Vec3{0, 0, z}, {2.6f, 0.9f, 1.0f}, {0.05f, 0.05f, 0.05f, 1});
    // A climbing frame on the far side.
    const Vec3 frame{s.x0 + s.width() * 0.25f, 0, s.z1 + kBoundary + 5};
    for (float x : {-1.5f, 1.5f})
        for (float z : {-1.0f, 1.0f})
            s.block(frame + Vec3{x, 0, z}, {0.15f, 2.4f, 0.15f}, {0.85f, 0.2f, 0.15f, 1});
    s.block(frame + Vec3{0, 2.3f, 0}, {3.3f, 0.15f, 2.2f}, {0.15f, 0.45f, 0.85f, 1});
}

void mallFront(Scenery& s) {
    // A tall pylon naming the mall at the lot's corner.
    const Vec3 at{s.x1 + kBoundary + 3, 0, s.z1 - 6};
    s.block(at, {0.8f, 11, 0.8f}, {0.3f, 0.32f, 0.35f, 1});
    s.block(at + Vec3{0, 11, 0}, {4.6f, 2.2f, 0.6f}, {0.9f, 0.9f, 0.9f, 1});
    Geometry board;
    const float x = 2.2f, y = 0.55f;
    for (float side : {1.0f, -1.0f}) {
        const float z = side * 0.32f;
        // `side` flips x together with z, which turns the second board half round the pylon
        // instead of mirroring it. Both boards therefore face outwards and the sign reads the
        // right way on each. At 0.32 m they lie 2 cm in front of the head, which is 0.6 m deep.
        const Vec3 a{-x * side, -y, z}, b{x * side, -y, z}, c{x * side, y, z}, d{-x * side, y, z};
        board.addQuad(a, b, c, d, {}, {{1, 1}, {0, 1}, {0, 0}, {1, 0}});
    }
    // The sign materials are indexed by the setting's enum value, so their order must follow the
    // enum. The height 12.1 is the middle of the pylon's head: 11 m of post plus half of 2.2 m.
    s.add(s.p.signs[std::size_t(Setting::mall)], board, at + Vec3{0, 12.1f, 0}, 0, false);
    Geometry band;
    engine::addBox(band, {{0, 0, 0}}, {4.7f, 0.35f, 0.65f}, {0.95f, 0.5f, 0.1f, 1});
    s.add(s.p.signLights, band, at + Vec3{0, 11.2f, 0}, 0, false);
    // A trolley shelter.
    const Vec3 shelter{s.x0 - kBoundary - 5, 0, s.z1 - 10};
    for (float z : {-3.0f, 3.0f})
        s.block(shelter + Vec3{0, 0, z}, {0.12f, 2.3f, 0.12f}, {0.5f, 0.52f, 0.55f, 1});
    s.block(shelter + Vec3{0, 2.3f, 0}, {2.2f, 0.12f, 6.6f}, {0.86f, 0.25f, 0.3f, 1});
}

void harbourSide(Scenery& s) {
    // The quay's outer edge is 14 m beyond the lot, and the quay runs on for 60 m past each end of
    // it.
    const float quay = s.z1 + 14, length = s.width() + 120;
    // The quay, its edge and bollards, then water to the horizon.
    Geometry q;
    engine::addBox(q, {{0, kPavementTop / 2, 0}}, {length, kPavementTop, quay - s.z1}, {}, 0.25f);
    s.add(s.p.pavement, q, {s.cx(), 0, (s.z1 + quay) / 2}, 0, false);
    s.block({s.cx(), 0, quay - 0.3f}, {length, 0.35f, 0.6f}, {0.55f, 0.55f, 0.55f, 1}, 0, false);
    for (float x = s.x0 - 50; x < s.x1 + 50; x += 8)
        s.block({x, 0.35f, quay - 0.9f}, {0.35f, 0.5f, 0.35f}, {0.15f, 0.15f, 0.17f, 1});
    Geometry water;
    // The texture repeats once per 10 m both ways: 60 times over 600 m and 26 times over 260 m. A
    // change of the plane's size needs the same change here, or the waves stretch.
    water.addQuad({-300, 0, 0}, {-300, 0, 260}, {300, 0, 260}, {300, 0, 0}, {},
                  {{0, 26}, {0, 0}, {60, 0}, {60, 26}});
    // The plane starts at the quay's outer edge, 12 mm below ground level.
    s.add(s.p.water, water, {s.cx(), -0.012f, quay}, 0, false);
    // Two gantry cranes on the quay, their booms out over the water.
    const Color orange{0.92f, 0.45f, 0.1f, 1};
    for (float x : {s.x0 + s.width() * 0.25f, s.x0 + s.width() * 0.7f}) {
        for (float dx : {-4.0f, 4.0f})
            for (float z : {s.z1 + 4.5f, quay - 2.5f})
                s.block({x + dx, 0, z}, {0.7f, 22, 0.7f}, orange);
        s.block({x, 22, (s.z1 + quay) / 2}, {9, 1.2f, quay - s.z1 - 4}, orange);
        // Centred 24 m beyond z1 and 44 m long, the boom spans z1 + 2 to z1 + 46, which is 32 m
        // out past the quay's edge.
        s.block({x, 23.2f, s.z1 + 4 + 20}, {1.6f, 1.0f, 44}, orange);
        s.block({x, 20.8f, s.z1 + 6}, {3, 2.4f, 3}, {0.9f, 0.9f, 0.88f, 1});
    }
    // Stacked containers beside the lot, a ship moored beyond.
    const Color boxes[] = {{0.75f, 0.15f, 0.12f, 1},
                           {0.12f, 0.35f, 0.7f, 1},
                           {0.2f, 0.55f, 0.3f, 1},
                           {0.85f, 0.6f, 0.12f, 1},
                           {0.6f, 0.62f, 0.65f, 1}};
    for (int row = 0; row < 3; ++row)
        for (float z = s.z0 + 6; z < s.z1 - 6; z += 6.6f) {
            // Gives stacks of 1 to 3. The limit stays below 3, so even a draw rounded up to it
            // cannot make a fourth layer.
            const int high = 1 + int(s.between(0, 2.99f));
            for (int k = 0; k < high; ++k) {
                // Layers are 2.6 m apart for boxes 2.55 m high, and rows 2.8 m apart for boxes
                // 2.44 m wide, so no two containers share a face. The 5 in the colour pick is the
                // length of `boxes`; change them together.
                s.block({s.x1 + kBoundary + 7 + row * 2.8f, k * 2.6f, z}, {2.44f, 2.55f, 6.1f},
                        boxes[s.seed() % 5]);
            }
        }
    // The hull is 13 m wide, so its near side lies 19.5 m off the quay, under the crane booms. Its
    // highest part ends at 15 + 5 = 20 m, below the booms at 23.2 m.
    const Vec3 ship{s.cx() + 10, 0, quay + 26};
    s.block(ship, {70, 7, 13}, {0.12f, 0.2f, 0.35f, 1});
    s.block(ship + Vec3{0, 0.2f, 0}, {70.4f, 1.2f, 13.4f}, {0.6f, 0.12f, 0.1f, 1});
    s.block(ship + Vec3{22, 7, 0}, {12, 8, 11}, {0.92f, 0.92f, 0.9f, 1});
    s.block(ship + Vec3{22, 15, 0}, {2.5f, 5, 2.5f}, {0.85f, 0.25f, 0.15f, 1});
}

void hospitalGrounds(Scenery& s) {
    // A ward tower beyond the lot with a red cross on its top, an ambulance bay.
    const Vec3 at{s.cx() + s.width() * 0.2f, 0, s.z1 + 34};
    const Vec3 size{26, 30, 16};
    const engine::BuildingGeometry b =
        engine::buildingGeometry(size, {0.97f, 0.97f, 0.97f, 1}, s.seed());
    s.add(s.night ? s.p.facadeLit : s.p.facade, b.walls, at);
    s.add(s.p.scenery, b.roof, at);
    Geometry cross;
    engine::addBox(cross, {}, {4, 1.3f, 0.3f}, {0.9f, 0.08f, 0.1f, 1});
    engine::addBox(cross, {}, {1.3f, 4, 0.3f}, {0.9f, 0.08f, 0.1f, 1});
    // The bars reach 2 m down from the cross's centre, so at 2.6 m above the walls it clears them
    // by 0.6 m. It is set half a metre in from the -z side, the one facing the lot.
    s.add(s.p.signLights, cross, at + Vec3{0, size.y + 2.6f, -size.z / 2 + 0.5f}, 0, false);
    const Vec3 bay{s.x0 - kBoundary - 6, 0, s.z1 - 12};
    for (float z : {-4.0f, 4.0f})
        s.block(bay + Vec3{0, 0, z}, {0.3f, 3.4f, 0.3f}, {0.85f, 0.85f, 0.85f, 1});
    s.block(bay + Vec3{0, 3.4f, 0}, {5, 0.25f, 9}, {0.9f, 0.9f, 0.92f, 1});
    s.block(bay + Vec3{0, 0.4f, 0}, {2.2f, 2.3f, 5.5f}, {0.97f, 0.97f, 0.95f, 1});
    s.block(bay + Vec3{0, 1.3f, 0}, {2.24f, 0.3f, 5.54f}, {0.9f, 0.12f, 0.1f, 1}, 0, false);
}

void stationTracks(Scenery& s) {
    const float length = s.width() + 140, bed = s.z1 + 12;
    s.block({s.cx(), 0, bed}, {length, 0.3f, 12}, {0.45f, 0.42f, 0.38f, 1}, 0, false);
    Geometry track;
    for (float z : {-2.4f, 2.4f}) {
        for (float x = -length / 2; x < length / 2; x += 3.0f)
            engine::addBox(track, {{x, 0.36f, z}}, {0.25f, 0.12f, 2.5f}, {0.32f, 0.26f, 0.2f, 1}, 0,
                           engine::BoxFaces::open);
        // Heights build up from the 0.3 m bed: the sleepers fill 0.30 to 0.42 and the rails 0.41
        // to 0.55, sunk 1 cm in so that no gap shows.
        for (float r : {-0.72f, 0.72f})
            engine::addBox(track, {{0, 0.48f, z + r}}, {length, 0.14f, 0.08f},
                           {0.5f, 0.5f, 0.52f, 1});
    }
    s.add(s.p.scenery, track, {s.cx(), 0, bed}, 0, false);
    // A platform with its canopy between the lot and the tracks; a train waiting.
    s.block({s.cx(), 0, s.z1 + 5}, {s.width(), 0.9f, 3.5f}, {0.7f, 0.7f, 0.68f, 1}, 0, false);
    for (float x = s.x0 + 4; x < s.x1 - 2; x += 8)
        s.block({x, 0.9f, s.z1 + 5}, {0.25f, 3.2f, 0.25f}, {0.2f, 0.3f, 0.5f, 1});
    s.block({s.cx(), 4.1f, s.z1 + 5}, {s.width(), 0.25f, 4.2f}, {0.22f, 0.32f, 0.55f, 1});
    for (int car = 0; car < 4; ++car) {
        // Cars 20 m long on 21 m centres leave gaps of 1 m. The train stands on the farther track
        // and spans x0 + 4 to x0 + 87, whatever the lot's width.
        const Vec3 at{s.x0 + 14 + car * 21.0f, 0.6f, bed + 2.4f};
        s.block(at, {20, 3.6f, 2.9f}, {0.85f, 0.12f, 0.12f, 1});
        s.block(at + Vec3{0, 1.6f, 0}, {18.5f, 1.0f, 2.96f}, {0.08f, 0.1f, 0.14f, 1}, 0, false);
        s.block(at + Vec3{0, 3.6f, 0}, {19.6f, 0.3f, 2.5f}, {0.6f, 0.6f, 0.62f, 1});
    }
}

void townHouses(Scenery& s) {
    // Houses with pitched roofs along the far side.
    for (float x = s.x0 + 2; x < s.x1 - 6; x += s.between(11, 15)) {
        // A house is at most 10 m wide and the next starts at least 11 m on, so even with roofs
        // overhanging 0.3 m at each end a gap of 0.4 m remains.
        const Vec3 size{s.between(8, 10), s.between(5.5f, 7), s.between(8, 10)};
        const Vec3 at{x + size.x / 2, 0, s.z1 + kBoundary + s.between(9, 13)};
        const unsigned seed = s.seed();
        Geometry walls;
        engine::addBox(walls, {{0, size.y / 2, 0}}, size,
                       engine::varied({0.9f, 0.84f, 0.72f, 1}, 0.08f, seed), 1.0f / 12,
                       engine::BoxFaces::sides);
        s.add(s.night ? s.p.facadeLit : s.p.facade, walls, at);
        Geometry roof;
        // The roof's section is a triangle across the house with eaves of 0.4 m: a house 10 m deep
        // gives half = 5.4 and h = 3.5.
        const float h = size.z * 0.35f, half = size.z / 2 + 0.4f;
        // The extrusion runs along its own z, so the 90 degree turn lays the ridge along x. It
        // starts 0.3 m before one end wall and is 0.6 m longer than the house, which gives both
        // ends the same overhang.
        engine::addExtrusion(roof, {{-size.x / 2 - 0.3f, size.y, 0}, Quat::yawDegrees(90)},
                             {{-half, 0}, {half, 0}, {0, h}}, size.x + 0.6f,
                             engine::varied({0.55f, 0.25f, 0.2f, 1}, 0.08f, seed + 1));
        s.add(s.p.scenery, roof, at);
    }
}

}  // namespace

void buildSurroundings(engine::Object& surroundings, const content::LevelData& level, int index,
                       const ScenePalette& palette) {
    // At the lowest quality the lot keeps only its own props and buildings.
    if (!engine::RenderQuality::of(surroundings.engine()).distantScenery) return;
    Scenery s(level, index, palette);
    const bool openNorth = level.setting == Setting::harbour || level.setting == Setting::station;
    edges(s, openNorth);
    switch (level.setting) {
        case Setting::school:
            schoolYard(s);
            break;
        case Setting::mall:
            mallFront(s);
            break;
        case Setting::harbour:
            harbourSide(s);
            break;
        case Setting::hospital:
            hospitalGrounds(s);
            break;
        case Setting::station:
            stationTracks(s);
            break;
        case Setting::town:
            townHouses(s);
            break;
    }
    // Only the school and the station mix in brick, for about half of their blocks.
    blocks(s, level.setting == Setting::school || level.setting == Setting::station);
    skyline(s);
    // The children exist only once the batch is built, so the marking below has to follow it.
    s.batch.build(surroundings, "Scenery");
    // It never moves: the view may merge it with the lot's other fixed geometry.
    for (engine::Object* part : surroundings.children()) {
        for (auto* r : part->getComponents<engine::MeshRenderer>()) r->isStatic = true;
    }
}
