/*
 * Turns level data into scene objects: the level_parts functions add one kind of thing each under
 * a given root, and buildLevel puts a whole Classic level together from them. It creates the root
 * with the start pose and confetti at once, then attaches a component whose awake builds the lot
 * when the root first shows. That awake ends by marking the fixed geometry, which needs the
 * finished tree. The level is kept by pointer, so it must stay alive until then.
 */
#include "game/scenes/LevelBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/graphics/GeometryBatch.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/scenes/FixedGeometry.h"
#include "game/scenes/LevelGameplay.h"
#include "game/scenes/LevelObstacles.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/LotSurroundings.h"
#include "game/scenes/ParkingBayWatcher.h"
#include "game/scenes/PropBuilders.h"
#include "game/scenes/SceneShapes.h"
#include "game/scenes/TicketBarrierBuilder.h"

using engine::MeshKind;
using engine::Object;
using engine::Quat;
using engine::Vec3;
using namespace scene_shapes;

namespace level_parts {

namespace {
// Lifts the bay's paint 1 cm off the ground, so that the two flat surfaces do not share a plane
// and flicker.
constexpr float kPaintHeight = 0.01f;
}  // namespace

void buildGround(Object& root, const content::Ground& ground, bool night, const ScenePalette& palette) {
    Object& o = child(root, "Ground", ground.pos);
    engine::MeshShape shape{MeshKind::Plane, {ground.size.x, 0, ground.size.y}};
    if (night) shape.cellSize = 2.0f;  // small cells show the lamps' pools of light
    const engine::MaterialRef& paving = ground.surface == content::Surface::concrete ? palette.concrete : palette.asphalt;
    auto& r = draw(o, shape, paving);
    r.castShadows = false;
    // One tile of the paving per 4 m.
    auto tiled = std::make_shared<engine::Material>(*paving);
    // A ground of 40 by 60 m gets a tiling of 10 by 15. It is set on a copy, because the palette's
    // material is shared: ramps and decks draw with the same concrete, and their tiling must not
    // change with the ground's size.
    tiled->textureTiling = {ground.size.x / 4, ground.size.y / 4};
    r.setMaterial(tiled);
    // The box is 1 m thick and centred half a metre down, so its top is level with the drawn plane
    // while the car has some depth to rest on.
    solid(o, {ground.size.x, 1, ground.size.y}, {0, -0.5f, 0});
}

// A painted line on the ground, `size` (across, along) centred on `at`, its paint worn
// along its length (one picture of paint per 0.6 m).
engine::Geometry lineGeometry(Vec3 at, engine::Vec2 size) {
    engine::Geometry g;
    const float x = size.x / 2, z = size.y / 2, repeats = size.y / 0.6f;
    g.addQuad(at + Vec3{-x, 0, -z}, at + Vec3{-x, 0, z}, at + Vec3{x, 0, z}, at + Vec3{x, 0, -z},
              {}, {{0, repeats}, {0, 0}, {1, 0}, {1, repeats}});
    return g;
}

// Works in the bay's own frame: x across, z along, the entry at -z and the end at +z. The side
// lines are centred on the bay's edges and run one line width longer than the bay, so that they
// fill the corners. With l = 5 and lw = 0.1 they reach z = 2.55, which is the outer edge of the
// end line centred on 2.5.
void buildBay(Object& root, const content::Bay& bay, const ScenePalette& palette) {
    Object& o = child(root, "Bay", bay.pos + Vec3{0, kPaintHeight, 0});
    o.transform().setLocalRotation(Quat::yawDegrees(bay.yaw));
    const float w = bay.size.x, l = bay.size.y, lw = bay.lines.width;
    engine::Geometry lines;
    if (bay.lines.left) lines.append(lineGeometry({-w / 2, 0, 0}, {lw, l + lw}));
    if (bay.lines.right) lines.append(lineGeometry({w / 2, 0, 0}, {lw, l + lw}));
    // The end and entry lines run across the bay: their paint runs along x.
    const engine::Quat across = Quat::yawDegrees(90);
    // Both cross lines are made along z at the origin and only then turned and moved into place,
    // so lineGeometry needs just one texture layout.
    if (bay.lines.end) lines.append(lineGeometry({}, {lw, w + lw}), {0, 0, l / 2}, across);
    if (bay.lines.entry) lines.append(lineGeometry({}, {lw, w + lw}), {0, 0, -l / 2}, across);
    // With all four lines switched off there is no mesh to make, so the bay gets no "Lines"
    // object.
    if (!lines.empty()) {
        Object& paint = child(o, "Lines");
        draw(paint, engine::MeshShape::of(engine::makeCustomMesh(std::move(lines))), palette.line)
            .castShadows = false;
    }
    // Half the paint height lower, 5 mm above the bay's position, so the glow lies over the paving
    // but under the lines. Its size is one line width less than the bay's, which ends it at the
    // lines' inner edges.
    Object& glow = child(o, "BayGlow", {0, -kPaintHeight / 2, 0});
    draw(glow, {MeshKind::Plane, {w - lw, 0, l - lw}}, palette.bayGlow).castShadows = false;
}

// Arrows painted on the ground: one ahead of the start (past the bonnet, seen from the
// chase camera), one on each turn zone pointing the way the route turns.
void paintArrows(Object& root, const content::LevelData& level, const ScenePalette& palette) {
    auto arrow = [&](const std::string& name, Vec3 at, float yaw, engine::Vec2 size,
                     const engine::MaterialRef& m) {
        // At 12 mm the arrows lie 2 mm above bay paint on the same ground, so an overlap does not
        // flicker.
        Object& o = child(root, name, at + Vec3{0, 0.012f, 0});
        o.transform().setLocalRotation(Quat::yawDegrees(yaw));
        draw(o, {MeshKind::Plane, {size.x, 0, size.y}, 0, 16, 100.0f}, m).castShadows = false;
    };
    const float yaw = level.start.yaw * engine::kDegToRad;
    // Yaw 0 faces +z and yaw 90 faces +x, so the sine goes to x and the cosine to z; the arrow
    // lands 9 m along the car's heading.
    arrow("ArrowAhead", level.start.pos + Vec3{std::sin(yaw), 0, std::cos(yaw)} * 9.0f,
          level.start.yaw, {1.8f, 4.0f}, palette.arrowAhead);
    int n = 0;
    for (const content::Zone& z : level.zones) {
        if (z.tag != "TurnLeft" && z.tag != "TurnRight") continue;
        arrow("ArrowTurn" + std::to_string(n++), z.box.pos, z.box.yaw, {2.4f, 2.4f},
              z.tag == "TurnLeft" ? palette.arrowLeft : palette.arrowRight);
    }
}

Object& buildParkTrigger(Object& root, const content::Bay& bay) {
    const content::Box box = content::parkZoneOf(bay);
    Object& o = boxObject(root, "ParkZone", box);
    o.tag = "park";
    trigger(o, box.size);
    o.getComponent<engine::Collider>()->setEnabled(false);  // the watcher opens it
    auto& watcher = o.addComponent<ParkingBayWatcher>();
    // The watcher gets the painted bay's size, not that of the trigger box, which parkZoneOf works
    // out separately.
    watcher.size = bay.size;
    watcher.facing = bay.facing;
    return o;
}

// Every wall keeps its own collider; their looks are one mesh: concrete by the metre
// under a paler coping.
void buildWalls(Object& root, const std::vector<content::Wall>& walls, const ScenePalette& palette) {
    engine::GeometryBatch looks;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const content::Box& box = walls[i].box;
        Object& o = boxObject(root, "Wall" + std::to_string(i), box);
        solid(o, box.size);
        engine::Geometry g;
        const Vec3 s = box.size;
        // The concrete stops 8 cm short of the top and the coping fills the rest, overhanging 3 cm
        // on each side: a wall 1 m high is concrete up to 0.92 m and coping from there to 1 m.
        engine::addBox(g, {{0, s.y / 2 - 0.04f, 0}}, {s.x, s.y - 0.08f, s.z}, {}, 0.25f);
        engine::addBox(g, {{0, s.y - 0.04f, 0}}, {s.x + 0.06f, 0.08f, s.z + 0.06f}, {}, 0.25f);
        // The geometry is placed in the root's frame, with box.pos as the wall's foot, and not
        // under `o`, so that one batch can hold the looks of all the walls.
        looks.add(palette.wall, g, {box.pos, Quat::yawDegrees(box.yaw)});
    }
    looks.build(root, "Walls");
}

// The result keeps the order of `zones`: entry i is the object of zones[i].
std::vector<Object*> buildZones(Object& root, const std::vector<content::Zone>& zones) {
    std::vector<Object*> built;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        Object& o = boxObject(root, zones[i].tag + "Zone" + std::to_string(i), zones[i].box);
        o.tag = zones[i].tag;
        trigger(o, zones[i].box.size);
        built.push_back(&o);
    }
    return built;
}

// The sparkle is made as the coin's sibling, not its child, so that it can still play once the
// coin itself is gone.
void buildCoins(Object& root, const std::vector<Vec3>& coins, const ScenePalette& palette) {
    for (std::size_t i = 0; i < coins.size(); ++i) {
        Object& sparkle = child(root, "CoinSparkle" + std::to_string(i), coins[i]);
        auto& fx = sparkle.addComponent<engine::ParticleEmitter>();
        fx.kind = engine::ParticleEmitter::Kind::Sparkle;
        fx.count = 30;
        fx.duration = 1;
        fx.radius = 0.8f;
        fx.tint = palette.coin->color;
        sparkle.setActive(false);

        Object& coin = child(root, "Coin" + std::to_string(i), coins[i]);
        Object& disc = child(coin, "Disc");
        // Tips the flat cylinder up on its edge. The tilt sits on a child, which leaves the coin
        // object's own rotation free for its pickup component.
        disc.transform().setLocalRotation(Quat::axisAngle(Vec3::right(), engine::kPi / 2));
        draw(disc, {MeshKind::Cylinder, {0.7f, 0.1f, 0.7f}, 0, 20}, palette.coin);
        coin.addComponent<engine::SphereCollider>(0.7f).setTrigger(true);
        addCoinPickup(coin, sparkle);
    }
}

void buildProps(Object& root, const content::LevelData& level, int index,
                const ScenePalette& palette) {
    for (std::size_t i = 0; i < level.props.size(); ++i) {
        const auto& prop = level.props[i];
        const std::string n = std::to_string(i);
        // Level index 2 with prop 5 gives seed 207. The seed depends only on the level and the
        // prop's place in the list, so a level looks the same each time it is built, but inserting
        // a prop changes the looks of those after it.
        const unsigned seed = unsigned(index * 101) + unsigned(i);
        switch (prop.kind) {
            case content::PropKind::tree:
                buildTree(boxObject(root, "Tree" + n, prop.box), prop.box, seed, palette);
                break;
            case content::PropKind::kerb:
                buildKerb(boxObject(root, "Kerb" + n, prop.box), prop.box, palette);
                break;
            case content::PropKind::lamp:
                buildLamp(boxObject(root, "Lamp" + n, prop.box), prop.box, level.night, palette);
                break;
            case content::PropKind::building:
                buildBuilding(boxObject(root, "Building" + n, prop.box), prop.box, level.setting,
                              seed, level.night, palette);
                break;
            case content::PropKind::hedge:
                buildHedge(boxObject(root, "Hedge" + n, prop.box), prop.box, seed, palette);
                break;
        }
    }
}

// A wedge from the bottom edge `from` up to the top edge `to`.
void buildRamps(Object& root, const std::vector<content::Ramp>& ramps, const ScenePalette& palette) {
    for (std::size_t i = 0; i < ramps.size(); ++i) {
        const auto& ramp = ramps[i];
        // The climb is left out of the run, so the yaw taken from it turns the object only about
        // the vertical, with its local z pointing from the bottom edge towards the top one.
        const Vec3 run{ramp.to.x - ramp.from.x, 0, ramp.to.z - ramp.from.z};
        // `length` is measured along the ground, not up the slope: from (0, 0, 0) to (3, 1, 4)
        // gives length 5 and rise 1. `w` is half the width.
        const float length = run.length(), rise = ramp.to.y - ramp.from.y, w = ramp.width / 2;
        Object& o = child(root, "Ramp" + std::to_string(i), ramp.from);
        o.transform().setLocalRotation(Quat::axisAngle(Vec3::up(), std::atan2(run.x, run.z)));
        Object& wedge = child(o, "Wedge", {0, 0, 0});
        draw(wedge, {MeshKind::Ramp, {ramp.width, rise, length}}, palette.concrete);
        // The slope and the two sides, in the ramp's own frame.
        std::vector<Vec3> v = {{-w, 0, 0}, {w, 0, 0}, {-w, rise, length}, {w, rise, length},
                               {-w, 0, length}, {w, 0, length}};
        // By index, 0-2-1 and 1-2-3 form the slope, 0-4-2 and 1-3-5 the sides, 2-4-3 and 3-4-5 the
        // upright back below the top edge. The underside has no triangles. Changing the order of
        // the vertices means renumbering these.
        std::vector<std::uint32_t> tris = {0, 2, 1, 1, 2, 3, 0, 4, 2, 1, 3, 5, 2, 4, 3, 3, 4, 5};
        o.addComponent<engine::MeshCollider>(std::move(v), std::move(tris));
    }
}

void buildDecks(Object& root, const std::vector<content::Deck>& decks, const ScenePalette& palette) {
    for (std::size_t i = 0; i < decks.size(); ++i) {
        Object& o = boxObject(root, "Deck" + std::to_string(i), decks[i].box);
        draw(o, {MeshKind::Box, decks[i].box.size}, palette.concrete);
        solid(o, decks[i].box.size);
    }
}

Object& buildStartMarker(Object& root, const content::Pose& start) {
    Object& marker = child(root, "StartPosition", start.pos);
    marker.transform().setLocalRotation(Quat::yawDegrees(start.yaw));
    return marker;
}

Object& buildConfetti(Object& root, const content::Bay& bay, const ScenePalette& palette) {
    Object& confetti = child(root, "Confetti", bay.pos + Vec3{0, 3.0f, 0});
    auto& fx = confetti.addComponent<engine::ParticleEmitter>();
    fx.kind = engine::ParticleEmitter::Kind::Confetti;
    fx.count = 160;
    fx.duration = 4;
    fx.radius = 2.5f;
    // The bay lights up under the confetti.
    Object& glow = child(confetti, "WinGlow", {0, -3.0f + 0.02f, 0});
    // The confetti object is not turned, so the glow takes the bay's yaw itself. Its offset
    // cancels the emitter's 3 m and leaves it 2 cm up, above the paint at 1 cm.
    glow.transform().setLocalRotation(Quat::yawDegrees(bay.yaw));
    draw(glow, {MeshKind::Plane, {bay.size.x + 3, 0, bay.size.y + 3}, 0, 16, 100.0f},
         palette.winGlow)
        .castShadows = false;
    // Switching off the parent hides the glow as well, so activating this one object later brings
    // on both.
    confetti.setActive(false);
    return confetti;
}

}  // namespace level_parts

using namespace level_parts;

namespace {

// Builds its Classic level's lot under its root when the root first shows. A driving
// scene plays one level and reloads for the next, so the levels not played stay empty
// roots holding only their start pose and confetti, which the managers keep.
class LevelContent : public engine::Component {
public:
    const content::LevelData* level = nullptr;  // outlives the scene (the loaded content)
    int index = 0;                              // varies the props and the scenery
    ScenePalette palette;

    void awake() override {
        Object& root = object();
        engine::Engine::BuildScope scope(root.engine());  // the lot's parts wake together
        buildGround(root, level->ground, level->night, palette);
        buildBay(root, level->bay, palette);
        buildParkTrigger(root, level->bay);
        buildWalls(root, level->walls, palette);
        buildZones(root, level->zones);
        paintArrows(root, *level, palette);
        buildObstacles(root, level->obstacles, palette);
        for (std::size_t i = 0; i < level->barriers.size(); ++i) {
            buildTicketBarrier(root, level->barriers[i], static_cast<int>(i), palette);
        }
        buildCoins(root, level->coins, palette);
        buildProps(root, *level, index, palette);
        buildRamps(root, level->ramps, palette);
        buildDecks(root, level->decks, palette);
        buildSurroundings(child(root, "Surroundings"), *level, index, palette);
        // Obstacles with gameplay components are passed over by this walk; buildObstacles has
        // already marked the fixed ones.
        markFixedGeometry(root);
    }
};

}  // namespace

BuiltLevel buildLevel(engine::Engine& engine, const content::LevelData& level, int index,
                      const ScenePalette& palette) {
    BuiltLevel built;
    const int number = index + 1;
    // Pads the number to two digits: index 0 gives "Level01", index 9 gives "Level10".
    Object& root = engine.create((number < 10 ? "Level0" : "Level") + std::to_string(number));
    built.root = &root;
    built.startMarker = &buildStartMarker(root, level.start);
    built.confetti = &buildConfetti(root, level.bay, palette);
    auto& lot = root.addComponent<LevelContent>();
    // awake reads these three fields and dereferences `level`, so they must be set before the
    // component wakes.
    lot.level = &level;
    lot.index = index;
    lot.palette = palette;
    return built;
}
