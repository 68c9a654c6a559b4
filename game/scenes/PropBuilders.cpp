/*
 * Builds the trees, kerbs, hedges, lamps and buildings of a level, each on an object placed at the
 * centre of its box. The shapes are made standing on the ground, so each builder shifts them down
 * by half the box's height before drawing, then adds a collider. Parts are gathered by material in
 * a batch or drawn as single meshes. Buildings also take wall colours, signs and extras from their
 * setting, through lookFor() and the face helpers.
 */
#include "game/scenes/PropBuilders.h"

#include "engine/graphics/GeometryBatch.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/SceneryGeometry.h"
#include "game/scenes/SceneShapes.h"

using content::Setting;
using engine::Color;
using engine::Geometry;
using engine::GeometryBatch;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using namespace scene_shapes;

namespace {

// The props' geometry stands on the ground; their objects sit at their boxes' centres.
engine::Placement foot(const content::Box& box) {
    // For a box 6 high this is -3, which puts the foot of the shape on the bottom of the box.
    return {{0, -box.size.y / 2, 0}};
}

// Boards, lights and doors on both long faces (local +z and -z) of a building.
void onBothFaces(GeometryBatch& batch, const engine::MaterialRef& m, const Geometry& g,
                 const content::Box& box, float y) {
    // `y` is a height above the ground, while placements count from the box's centre: in a
    // building 8 high, 6 becomes 2.
    const float h = box.size.y / 2;
    for (float side : {1.0f, -1.0f}) {
        batch.add(
            m, g,
            {{0, y - h, side * box.size.z / 2}, engine::Quat::yawDegrees(side > 0 ? 0.0f : 180.0f)},
            false);
    }
}

// A flat board facing +z, its face `size` (across, high), standing just proud of a wall.
Geometry board(Vec2 size, Color color = {1, 1, 1, 1}) {
    Geometry g;
    // The wall lies at z 0 here; the 0.12 keeps the board from flickering against it.
    const float x = size.x / 2, y = size.y / 2, z = 0.12f;
    // Seen from +z the left is +x: the texture's u runs towards -x.
    g.addQuad({-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}, color,
              {{1, 1}, {0, 1}, {0, 0}, {1, 0}});
    return g;
}

Geometry redCross(float size) {
    Geometry g;
    const Color red{0.9f, 0.08f, 0.1f, 1};
    // Two crossed bars: for a size of 2.4 each is 2.4 long and 0.768 thick.
    engine::addBox(g, {{0, 0, 0.1f}}, {size, size * 0.32f, 0.12f}, red);
    engine::addBox(g, {{0, 0, 0.1f}}, {size * 0.32f, size, 0.12f}, red);
    return g;
}

Geometry clockFace(float radius) {
    Geometry g;
    // A quarter turn about the right axis lays the column on its side, so its round end faces out
    // from the wall. The hands, at z 0.2, stand in front of it.
    engine::addColumn(g, {{0, 0, 0.05f}, engine::Quat::axisAngle(Vec3::right(), engine::kPi / 2)},
                      radius, radius, 0.1f, 16, {0.95f, 0.95f, 0.9f, 1});
    const Color hand{0.1f, 0.1f, 0.1f, 1};
    engine::addBox(g, {{0, radius * 0.3f, 0.2f}}, {0.08f, radius * 0.6f, 0.04f}, hand);
    engine::addBox(g, {{radius * 0.22f, 0, 0.2f}, engine::Quat::axisAngle(Vec3::forward(), 0.4f)},
                   {radius * 0.45f, 0.08f, 0.04f}, hand);
    return g;
}

struct BuildingLook {
    Color tint;
    bool brick;
};

BuildingLook lookFor(Setting setting, unsigned seed) {
    switch (setting) {
        case Setting::school:
            return {{0.95f, 0.92f, 0.88f, 1}, true};
        case Setting::mall:
            return {engine::varied({0.86f, 0.84f, 0.8f, 1}, 0.04f, seed), false};
        case Setting::harbour:
            return {engine::varied({0.55f, 0.68f, 0.72f, 1}, 0.05f, seed), false};
        case Setting::hospital:
            return {{0.97f, 0.97f, 0.97f, 1}, false};
        case Setting::station:
            return {{0.9f, 0.85f, 0.8f, 1}, true};
        case Setting::town:
            break;
    }
    // Towns choose one of four base tones by seed, then vary it slightly with the same seed: seed
    // 6 gives 6 % 4 = 2, the third tone.
    static const Color tones[] = {{0.9f, 0.8f, 0.68f, 1},
                                  {0.72f, 0.78f, 0.86f, 1},
                                  {0.92f, 0.88f, 0.74f, 1},
                                  {0.84f, 0.7f, 0.66f, 1}};
    return {engine::varied(tones[seed % 4], 0.04f, seed), false};
}

}  // namespace

void buildTree(Object& o, const content::Box& box, unsigned seed, const ScenePalette& palette) {
    const engine::TreeGeometry tree = engine::treeGeometry(box.size.y, box.size.x, seed);
    GeometryBatch batch;
    batch.add(palette.scenery, tree.trunk, foot(box));
    batch.add(palette.foliage, tree.crown, foot(box));
    batch.build(o, "Tree");
    // The collider is a thin post around the trunk, so the crown does not block anything.
    solid(o, {0.4f, box.size.y, 0.4f});
}

void buildKerb(Object& o, const content::Box& box, const ScenePalette& palette) {
    // Concrete with a chamfered top edge, a joint every metre.
    const float x = box.size.x / 2, h = box.size.y, c = std::min(0.04f, x * 0.4f);
    Geometry g;
    // The chamfer is at most 0.4 of half the width, so a narrow kerb keeps a flat top: 0.15 wide
    // gives a chamfer of 0.03 and a top of 0.09. Wider ones stop at 0.04.
    engine::addExtrusion(g, {{0, -h / 2, -box.size.z / 2}},
                         {{-x, 0}, {x, 0}, {x, h - c}, {x - c, h}, {-x + c, h}, {-x, h - c}},
                         box.size.z, {1, 1, 1, 1}, 1.0f);
    draw(o, engine::MeshShape::of(engine::makeCustomMesh(std::move(g))), palette.kerb);
    solid(o, box.size);
}

void buildHedge(Object& o, const content::Box& box, unsigned seed, const ScenePalette& palette) {
    const Vec3 s = box.size;
    Geometry g = engine::hedgeGeometry(s.z, s.y, s.x, seed);
    Geometry placed;
    // The hedge's geometry starts at the ground and at one end of its length, so it moves down by
    // half its height and back by half its length to centre on the object.
    placed.append(g, {0, -s.y / 2, -s.z / 2});
    draw(child(o, "Leaves"), engine::MeshShape::of(engine::makeCustomMesh(std::move(placed))), palette.foliage);
    solid(o, s);
}

void buildLamp(Object& o, const content::Box& box, bool night, const ScenePalette& palette) {
    const float h = box.size.y;
    const engine::LampGeometry lamp = engine::lampGeometry(h);
    GeometryBatch post;
    post.add(palette.scenery, lamp.post, foot(box));
    post.build(o, "LampPost");
    // The head on its own, so that a scene may light it without a light of its own.
    Geometry head;
    head.append(lamp.head, foot(box).at, foot(box).turn);
    draw(child(o, "LampHead"), engine::MeshShape::of(engine::makeCustomMesh(std::move(head))),
         night ? palette.lampLit : palette.lampOff)
        .castShadows = false;
    solid(o, box.size);
    // The collider is added before this point, so lamps are solid by day as well.
    if (!night) return;
    // Set 0.4 below the top and 0.9 out from the post: for a lamp 6 high the local y is 2.6, which
    // is 5.6 above the ground.
    Object& bulb = child(o, "LampLight", {0, h / 2 - 0.4f, 0.9f});
    auto& light = bulb.addComponent<engine::Light>();
    light.type = engine::Light::Type::Point;
    light.color = {1.0f, 0.88f, 0.65f, 1};
    light.intensity = 1.6f;
    light.range = 16;
    light.shadows = false;
}

void buildBuilding(Object& o, const content::Box& box, Setting setting, unsigned seed, bool night,
                   const ScenePalette& palette) {
    const BuildingLook look = lookFor(setting, seed);
    const engine::BuildingGeometry b = engine::buildingGeometry(box.size, look.tint, seed);
    GeometryBatch batch;
    const auto& walls = look.brick ? (night ? palette.brickLit : palette.brick)
                                   : (night ? palette.facadeLit : palette.facade);
    batch.add(walls, b.walls, foot(box));
    batch.add(palette.scenery, b.roof, foot(box));
    const Vec3 s = box.size;
    // The setting's numeric value indexes the signs, so the palette must list them in the order of
    // the enum.
    const std::size_t place = static_cast<std::size_t>(setting);
    const float signWidth = std::min(9.0f, s.x * 0.6f), signTop = s.y - 0.5f;
    // Needs a sign material for the setting and a wall higher than 4. On a building 10 wide and 8
    // high the sign is 6 by 1.5, its centre at 7.5 - 0.75 = 6.75, so it spans 6 to 7.5.
    if (palette.signs[place] && s.y > 4) {
        onBothFaces(batch, palette.signs[place], board({signWidth, signWidth / 4}), box,
                    signTop - signWidth / 8);
    }
    switch (setting) {
        case Setting::mall: {
            // A lit fascia along the top and a glass entrance.
            Geometry band;
            engine::addBox(band, {{0, 0, 0.08f}}, {s.x * 0.98f, 0.5f, 0.1f},
                           {1.0f, 0.55f, 0.12f, 1});
            // The band is 0.5 high and centred 0.1 below the top, so it rises 0.15 above the
            // walls.
            onBothFaces(batch, palette.signLights, band, box, s.y - 0.1f);
            Geometry entrance;
            engine::addBox(entrance, {{0, 0, 0.1f}}, {std::min(8.0f, s.x * 0.4f), 3.2f, 0.2f},
                           {1, 1, 1, 1});
            // Half of the 3.2 height, so the entrance stands on the ground.
            onBothFaces(batch, palette.glass, entrance, box, 1.6f);
            break;
        }
        case Setting::hospital:
            // Hangs below the sign: on a building 10 wide and 8 high the centre is at 7.5 - 1.5 -
            // 2 = 4 and the cross reaches up to 5.2, clear of the sign's lower edge at 6.
            onBothFaces(batch, palette.signLights, redCross(2.4f), box,
                        signTop - signWidth / 4 - 2.0f);
            break;
        case Setting::station:
            // Lower stations get no clock, as it has to fit under the sign: at 10 wide and 8 high
            // its centre is at 4.4 and its top at 5.4.
            if (s.y > 7)
                onBothFaces(batch, palette.scenery, clockFace(1.0f), box,
                            signTop - signWidth / 4 - 1.6f);
            break;
        case Setting::harbour: {
            Geometry doors;
            // Two doors, a quarter of the width either side of the middle: a building 20 wide has
            // them at -5 and 5, each 4 wide.
            for (float x : {-0.25f, 0.25f}) {
                engine::addBox(doors, {{x * s.x, 0, 0.08f}},
                               {std::min(5.0f, s.x * 0.2f), 4.5f, 0.12f}, {0.3f, 0.33f, 0.36f, 1});
            }
            onBothFaces(batch, palette.scenery, doors, box, 2.25f);
            break;
        }
        case Setting::school:
        case Setting::town:
            break;
    }
    // The batch is built after the switch, so that the extras added there are part of it.
    batch.build(o, "Building");
    solid(o, box.size);
}
