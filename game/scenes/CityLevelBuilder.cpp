/*
 * Turns the data of one City level into a tree of objects under one root and returns pointers to
 * those the run has to reach later. Zones, coins and checkpoints carry a set number: 0 puts them
 * on the level root, 1 or 2 into groups that are created when first asked for. The build functions
 * record what they make in one shared BuiltCityLevel, and the passengers read from it, so the
 * characters must be built before them.
 */
#include "game/scenes/CityLevelBuilder.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/content/ZoneTags.h"
#include "game/scenes/FixedGeometry.h"
#include "game/scenes/LevelObstacles.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/PersonBuilder.h"
#include "game/scenes/SceneShapes.h"
#include "game/scenes/TicketBarrierBuilder.h"

using engine::MeshKind;
using engine::Object;
using engine::Quat;
using engine::Vec3;
using namespace scene_shapes;
using namespace level_parts;

namespace {

// The level's paint lies over the town's markings.
constexpr float kOverTownPaint = 0.03f;

// The glow scales the emissive colour, not the base colour, and an alpha below 1 marks the
// material transparent, as for the passenger mark with its 0.35.
engine::MaterialRef glowing(const char* name, engine::Color color, float glow) {
    auto m = engine::makeMaterial(name, color);
    m->emissive = {color.r * glow, color.g * glow, color.b * glow, 1};
    m->transparent = color.a < 1;
    return m;
}

// The groups of a set; those of set 2 are hidden until the mid-point shows them.
CitySetParts& setParts(Object& root, BuiltCityLevel& built, int set) {
    // Sets count from 1 and the array from 0, so set 2 is sets[1]. Callers must sort out set 0
    // first, as it would index outside the array.
    CitySetParts& parts = built.sets[static_cast<std::size_t>(set - 1)];
    // A null root means the set has not been built yet. Later calls find the same groups, so turn
    // zones, checkpoints and coins of one set end up side by side whichever is built first.
    if (!parts.root) {
        parts.root = &root.createChild("Set" + std::to_string(set));
        parts.arrows = &parts.root->createChild("Arrows");
        parts.checkpoints = &parts.root->createChild("Checkpoints");
        parts.coins = &parts.root->createChild("Coins");
        for (Object* group : {parts.arrows, parts.checkpoints, parts.coins})
            group->setActive(set == 1);
    }
    return parts;
}

// Zones without a set go on the level root; turn zones of a set under its arrows.
void buildCityZones(Object& root, const content::CityLevelData& city, BuiltCityLevel& built) {
    std::vector<content::Zone> plain;
    std::vector<content::Zone> bySet[2];
    // zoneSets runs parallel to the zones, one number from 0 to 2 for each; a zone of set 2 lands
    // in bySet[1].
    for (std::size_t i = 0; i < city.level.zones.size(); ++i) {
        const int set = city.zoneSets[i];
        (set == 0 ? plain : bySet[set - 1]).push_back(city.level.zones[i]);
    }
    // Tags are looked at here for zones without a set only, so an instruction, scene or mid-point
    // zone must have set 0 to be recorded. The three tests are independent: a zone may pass
    // several, and of several mid-points the last one stays.
    for (Object* zone : buildZones(root, plain)) {
        const std::string& tag = zone->tag;
        if (!content::zone_tags::instructionText(tag).empty())
            built.instructionZones.push_back(zone);
        if (content::zone_tags::isScriptedCityScene(tag)) built.sceneZones.push_back(zone);
        if (content::zone_tags::isMidpoint(tag)) built.midpoint = zone;
    }
    for (int set = 1; set <= 2; ++set) {
        // The test for an empty list comes before setParts, which would otherwise create groups in
        // a level that has no sets.
        if (!bySet[set - 1].empty()) buildZones(*setParts(root, built, set).arrows, bySet[set - 1]);
    }
}

void buildCityCoins(Object& root, const content::CityLevelData& city, BuiltCityLevel& built,
                    const ScenePalette& palette) {
    // Here the set number is the index itself, with slot 0 for coins without a set, unlike the two
    // slots used for the zones.
    std::vector<Vec3> bySet[3];
    for (std::size_t i = 0; i < city.level.coins.size(); ++i) {
        bySet[city.coinSets[i]].push_back(city.level.coins[i]);
    }
    buildCoins(root, bySet[0], palette);
    for (int set = 1; set <= 2; ++set) {
        if (!bySet[set].empty()) buildCoins(*setParts(root, built, set).coins, bySet[set], palette);
    }
}

// A checkpoint: the trigger, its respawn pose as first child, then a glowing gate.
Object& buildCheckpoint(Object& parent, const content::Checkpoint& c, int number,
                        const engine::MaterialRef& gate) {
    Object& o = boxObject(parent, "Checkpoint" + std::to_string(number), c.box);
    o.tag = "Target";
    trigger(o, c.box.size);
    Object& respawn = o.createChild("Respawn");
    // The respawn pose is given in the level's own coordinates, not as an offset from the
    // checkpoint as the posts and the banner are.
    respawn.transform().setPosition(c.respawn.pos);
    respawn.transform().setRotation(Quat::yawDegrees(c.respawn.yaw));
    const Vec3 s = c.box.size;
    for (float side : {-1.0f, 1.0f}) {
        // The box is centred on the object, so the gate is placed by halves: with a size of 6 by 3
        // the posts stand at x -3 and 3, and the banner's centre at 1.5 - 0.25 = 1.25 puts its
        // upper edge level with their tops.
        Object& post = child(o, side < 0 ? "PostLeft" : "PostRight", {side * s.x / 2, 0, 0});
        draw(post, {MeshKind::Box, {0.25f, s.y, 0.25f}}, gate).castShadows = false;
    }
    Object& banner = child(o, "Banner", {0, s.y / 2 - 0.25f, 0});
    draw(banner, {MeshKind::Box, {s.x, 0.5f, 0.1f}}, gate).castShadows = false;
    return o;
}

void buildCheckpoints(Object& root, const content::CityLevelData& city, BuiltCityLevel& built,
                      const engine::MaterialRef& gate) {
    // Numbers follow the order of the file across both sets: after three checkpoints of set 1, the
    // first of set 2 is "Checkpoint4". The list keeps that order too.
    for (std::size_t i = 0; i < city.checkpoints.size(); ++i) {
        const auto& c = city.checkpoints[i];
        Object& parent = c.set == 0 ? root : *setParts(root, built, c.set).checkpoints;
        built.checkpoints.push_back(&buildCheckpoint(parent, c, static_cast<int>(i) + 1, gate));
    }
}

// Someone standing at `at`, facing `yaw`, in one of the people's looks.
Object& figure(Object& parent, std::string name, Vec3 at, float yaw, int look) {
    Object& o = child(parent, std::move(name), at);
    o.transform().setLocalRotation(Quat::yawDegrees(yaw));
    buildPerson(o, look);
    return o;
}

// The people of a level wear one look each, the characters' first, in turn from a look
// that changes with the level.
int lookOf(int levelIndex, std::size_t person) {
    // In the level with index 6 the persons 0, 1 and 2 get the looks 6, 7 and 8. The sum is not
    // wrapped here.
    return levelIndex + static_cast<int>(person);
}

void buildPassengers(Object& root, const content::CityLevelData& city, BuiltCityLevel& built,
                     int index) {
    const auto mark = glowing("passenger_stop", {1.0f, 0.85f, 0.2f, 0.35f}, 0.6f);
    // Each turn adds one entry to passengers and one to passengerStops, so the same index means
    // the same passenger in both lists and in the level data.
    for (std::size_t i = 0; i < city.passengers.size(); ++i) {
        const auto& p = city.passengers[i];
        const std::string n = std::to_string(i + 1);
        if (!p.person.empty()) {
            // at() throws when no character has this id, so a passenger has to name one that the
            // level defines.
            built.passengers.push_back(built.characters.at(p.person));
        } else {
            // The person looks at the middle of the stop, where the car will stand.
            const Vec3 to = p.stop.pos - p.pos;
            // With x before z the angle is measured from +z towards +x: a stop 3 units away along
            // x and 0 along z gives 90 degrees.
            const float yaw = std::atan2(to.x, to.z) / engine::kDegToRad;
            // Passengers count on from the characters: with two characters, the first passenger is
            // person 2.
            const int look = lookOf(index, city.characters.size() + i);
            built.passengers.push_back(&figure(root, "Passenger" + n, p.pos, yaw, look));
        }
        Object& stop = boxObject(root, "PassengerStop" + n, p.stop);
        trigger(stop, p.stop.size);
        // The mark lies just above the bottom of the stop's box: for a stop 2 high, at -1 + 0.03 =
        // -0.97 from its centre.
        Object& paint = child(stop, "Mark", {0, -p.stop.size.y / 2 + kOverTownPaint, 0});
        draw(paint, {MeshKind::Plane, {p.stop.size.x, 0, p.stop.size.z}}, mark).castShadows = false;
        built.passengerStops.push_back(&stop);
    }
}

// The characters, each with the moves the scripted scenes ask of it.
void buildCharacters(Object& root, const content::CityLevelData& city, BuiltCityLevel& built,
                     int index) {
    if (city.characters.empty()) return;
    Object& group = root.createChild("Characters");
    for (std::size_t i = 0; i < city.characters.size(); ++i) {
        const auto& c = city.characters[i];
        Object& o = figure(group, c.id, c.pose.pos, c.pose.yaw, lookOf(index, i));
        o.addComponent<engine::Animator>().controller = personMoves();
        // A character that starts hidden is still built and entered in the map, so that a scene
        // can find it and show it later.
        o.setActive(c.shown);
        built.characters[c.id] = &o;
    }
}

}  // namespace

BuiltCityLevel buildCityLevel(engine::Engine& engine, const content::CityLevelData& city, int index,
                              const ScenePalette& palette) {
    BuiltCityLevel built;
    const content::LevelData& level = city.level;
    char name[24];
    // The index counts from 0 and the name from 1: index 6 gives "CityLevel07".
    std::snprintf(name, sizeof name, "CityLevel%02d", index + 1);
    Object& root = engine.create(name);
    built.level.root = &root;

    // A copy is raised, as the level data is const and shared. The painted bay and the park
    // trigger use the raised one, the confetti the bay as it stands in the file.
    content::Bay bay = level.bay;
    bay.pos.y += kOverTownPaint;
    buildBay(root, bay, palette);
    built.parkTrigger = &buildParkTrigger(root, bay);
    buildWalls(root, level.walls, palette);
    buildCityZones(root, city, built);
    buildObstacles(root, level.obstacles, palette);
    for (std::size_t i = 0; i < level.barriers.size(); ++i) {
        buildTicketBarrier(root, level.barriers[i], static_cast<int>(i), palette);
    }
    buildCityCoins(root, city, built, palette);
    buildProps(root, level, index, palette);
    buildRamps(root, level.ramps, palette);
    buildDecks(root, level.decks, palette);
    buildCheckpoints(root, city, built, glowing("checkpoint", {0.2f, 0.9f, 1.0f, 0.55f}, 0.8f));
    buildCharacters(root, city, built, index);
    buildPassengers(root, city, built, index);
    built.level.startMarker = &buildStartMarker(root, level.start);
    built.level.confetti = &buildConfetti(root, level.bay, palette);
    markFixedGeometry(root);
    return built;
}
