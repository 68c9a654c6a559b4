#include "game/scenes/LevelBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/ProceduralModels.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/scenes/FixedGeometry.h"
#include "game/scenes/LevelGameplay.h"
#include "game/scenes/LevelObstacles.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/ParkingBayWatcher.h"
#include "game/scenes/SceneShapes.h"
#include "game/scenes/TicketBarrierBuilder.h"

using engine::MeshKind;
using engine::Object;
using engine::Quat;
using engine::Vec3;
using namespace scene_shapes;

namespace level_parts {

namespace {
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
    tiled->textureTiling = {ground.size.x / 4, ground.size.y / 4};
    r.setMaterial(tiled);
    solid(o, {ground.size.x, 1, ground.size.y}, {0, -0.5f, 0});
}

void paintLine(Object& bay, const char* name, Vec3 at, Vec3 size, const ScenePalette& palette) {
    Object& line = child(bay, name, at);
    draw(line, {MeshKind::Box, size}, palette.line).castShadows = false;
}

void buildBay(Object& root, const content::Bay& bay, const ScenePalette& palette) {
    Object& o = child(root, "Bay", bay.pos + Vec3{0, kPaintHeight, 0});
    o.transform().setLocalRotation(Quat::yawDegrees(bay.yaw));
    const float w = bay.size.x, l = bay.size.y, lw = bay.lines.width;
    const Vec3 across{lw, kPaintHeight, l + lw}, along{w + lw, kPaintHeight, lw};
    if (bay.lines.left) paintLine(o, "LineLeft", {-w / 2, 0, 0}, across, palette);
    if (bay.lines.right) paintLine(o, "LineRight", {w / 2, 0, 0}, across, palette);
    if (bay.lines.end) paintLine(o, "LineEnd", {0, 0, l / 2}, along, palette);
    if (bay.lines.entry) paintLine(o, "LineEntry", {0, 0, -l / 2}, along, palette);
    Object& glow = child(o, "BayGlow", {0, -kPaintHeight / 2, 0});
    draw(glow, {MeshKind::Plane, {w - lw, 0, l - lw}}, palette.bayGlow).castShadows = false;
}

Object& buildParkTrigger(Object& root, const content::Bay& bay) {
    const content::Box box = content::parkZoneOf(bay);
    Object& o = boxObject(root, "ParkZone", box);
    o.tag = "park";
    trigger(o, box.size);
    o.getComponent<engine::Collider>()->setEnabled(false);  // the watcher opens it
    auto& watcher = o.addComponent<ParkingBayWatcher>();
    watcher.size = bay.size;
    watcher.facing = bay.facing;
    return o;
}

void buildWalls(Object& root, const std::vector<content::Wall>& walls, const ScenePalette& palette) {
    for (std::size_t i = 0; i < walls.size(); ++i) {
        Object& o = boxObject(root, "Wall" + std::to_string(i), walls[i].box);
        draw(o, {MeshKind::Box, walls[i].box.size}, palette.wall);
        solid(o, walls[i].box.size);
    }
}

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
        disc.transform().setLocalRotation(Quat::axisAngle(Vec3::right(), engine::kPi / 2));
        draw(disc, {MeshKind::Cylinder, {0.7f, 0.1f, 0.7f}, 0, 20}, palette.coin);
        coin.addComponent<engine::SphereCollider>(0.7f).setTrigger(true);
        addCoinPickup(coin, sparkle);
    }
}

void buildTree(Object& o, const content::Box& box, const ScenePalette& palette) {
    const float h = box.size.y;
    Object& trunk = child(o, "Trunk", {0, -h * 0.3f, 0});
    draw(trunk, {MeshKind::Cylinder, {0.3f, h * 0.4f, 0.3f}}, palette.trunk);
    Object& crown = child(o, "Crown", {0, h * 0.15f, 0});
    draw(crown, {MeshKind::Cone, {box.size.x, h * 0.7f, box.size.z}, 0, 10}, palette.leaves);
    solid(o, {0.4f, h, 0.4f});
}

void buildLamp(Object& o, const content::Box& box, bool night, const ScenePalette& palette) {
    const float h = box.size.y;
    draw(o, {MeshKind::Cylinder, {0.16f, h, 0.16f}}, palette.lampPost);
    Object& head = child(o, "LampHead", {0, h / 2, 0});
    draw(head, {MeshKind::Frustum, {0.6f, 0.25f, 0.6f}, 0.3f}, night ? palette.lampLit : palette.lampOff)
        .castShadows = false;
    solid(o, box.size);
    if (!night) return;
    Object& bulb = child(o, "LampLight", {0, h / 2 - 0.4f, 0});
    auto& light = bulb.addComponent<engine::Light>();
    light.type = engine::Light::Type::Point;
    light.color = {1.0f, 0.88f, 0.65f, 1};
    light.intensity = 1.6f;
    light.range = 16;
    light.shadows = false;
}

void buildBuilding(Object& o, const content::Box& box, int n, const ScenePalette& palette) {
    static const engine::Color tones[] = {
        {0.78f, 0.7f, 0.62f, 1}, {0.66f, 0.7f, 0.76f, 1}, {0.8f, 0.76f, 0.66f, 1}, {0.7f, 0.62f, 0.6f, 1}};
    draw(o, {MeshKind::Box, box.size}, engine::makeMaterial("building", tones[n % 4]));
    // A band of windows on every face.
    for (int floor = 0; floor < static_cast<int>(box.size.y / 3); ++floor) {
        Object& band = child(o, "Windows" + std::to_string(floor), {0, -box.size.y / 2 + 1.6f + floor * 3.0f, 0});
        draw(band, {MeshKind::Box, {box.size.x + 0.04f, 1.1f, box.size.z + 0.04f}}, palette.windows).castShadows =
            false;
    }
    solid(o, box.size);
}

void buildProps(Object& root, const content::LevelData& level, const ScenePalette& palette) {
    for (std::size_t i = 0; i < level.props.size(); ++i) {
        const auto& prop = level.props[i];
        const std::string n = std::to_string(i);
        switch (prop.kind) {
            case content::PropKind::tree:
                buildTree(boxObject(root, "Tree" + n, prop.box), prop.box, palette);
                break;
            case content::PropKind::kerb: {
                Object& o = boxObject(root, "Kerb" + n, prop.box);
                draw(o, {MeshKind::Box, prop.box.size}, palette.kerb);
                solid(o, prop.box.size);
                break;
            }
            case content::PropKind::lamp:
                buildLamp(boxObject(root, "Lamp" + n, prop.box), prop.box, level.night, palette);
                break;
            case content::PropKind::building:
                buildBuilding(boxObject(root, "Building" + n, prop.box), prop.box, static_cast<int>(i), palette);
                break;
            case content::PropKind::hedge: {
                Object& o = boxObject(root, "Hedge" + n, prop.box);
                draw(o, {MeshKind::Box, prop.box.size}, palette.hedge);
                solid(o, prop.box.size);
                break;
            }
        }
    }
}

// A wedge from the bottom edge `from` up to the top edge `to`.
void buildRamps(Object& root, const std::vector<content::Ramp>& ramps, const ScenePalette& palette) {
    for (std::size_t i = 0; i < ramps.size(); ++i) {
        const auto& ramp = ramps[i];
        const Vec3 run{ramp.to.x - ramp.from.x, 0, ramp.to.z - ramp.from.z};
        const float length = run.length(), rise = ramp.to.y - ramp.from.y, w = ramp.width / 2;
        Object& o = child(root, "Ramp" + std::to_string(i), ramp.from);
        o.transform().setLocalRotation(Quat::axisAngle(Vec3::up(), std::atan2(run.x, run.z)));
        Object& wedge = child(o, "Wedge", {0, 0, 0});
        draw(wedge, {MeshKind::Ramp, {ramp.width, rise, length}}, palette.concrete);
        // The slope and the two sides, in the ramp's own frame.
        std::vector<Vec3> v = {{-w, 0, 0}, {w, 0, 0}, {-w, rise, length}, {w, rise, length},
                               {-w, 0, length}, {w, 0, length}};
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

Object& buildConfetti(Object& root, const content::Bay& bay) {
    Object& confetti = child(root, "Confetti", bay.pos + Vec3{0, 3.0f, 0});
    auto& fx = confetti.addComponent<engine::ParticleEmitter>();
    fx.kind = engine::ParticleEmitter::Kind::Confetti;
    fx.count = 160;
    fx.duration = 4;
    fx.radius = 2.5f;
    confetti.setActive(false);
    return confetti;
}

}  // namespace level_parts

using namespace level_parts;

BuiltLevel buildLevel(engine::Engine& engine, const content::LevelData& level, int index,
                      const ScenePalette& palette) {
    BuiltLevel built;
    const int number = index + 1;
    Object& root = engine.create((number < 10 ? "Level0" : "Level") + std::to_string(number));
    built.root = &root;

    buildGround(root, level.ground, level.night, palette);
    buildBay(root, level.bay, palette);
    built.parkTrigger = &buildParkTrigger(root, level.bay);
    buildWalls(root, level.walls, palette);
    buildZones(root, level.zones);
    buildObstacles(root, level.obstacles, palette);
    for (std::size_t i = 0; i < level.barriers.size(); ++i) {
        buildTicketBarrier(root, level.barriers[i], static_cast<int>(i), palette);
    }
    buildCoins(root, level.coins, palette);
    buildProps(root, level, palette);
    buildRamps(root, level.ramps, palette);
    buildDecks(root, level.decks, palette);

    built.startMarker = &buildStartMarker(root, level.start);
    built.confetti = &buildConfetti(root, level.bay);
    markFixedGeometry(root);
    return built;
}
