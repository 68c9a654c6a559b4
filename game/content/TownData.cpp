/*
 * Reads the town's JSON into a Town and turns its hard parts into named boxes for level
 * validation. Small readers each take one list item, and parseTown() runs them list by list.
 * loadTown() adds the ground check, which parseTown() leaves out, so a town parsed from text alone
 * may have items outside its ground. solidsOf() produces the list that validateLevel() accepts as
 * its shared solids.
 */
#include "game/content/TownData.h"

#include <filesystem>

#include "game/content/JsonReader.h"
#include "game/content/LevelFields.h"
#include "game/content/RouteGeometry.h"

namespace content {

using engine::Vec3;
using namespace level_fields;

namespace {

// A default size with x at 0 means there is no default, so "size" becomes required.
Box sizedBox(JsonReader& r, Vec3 defaultSize = {}) {
    Box b = box(r, defaultSize);
    if (!r.has("size") && defaultSize.x == 0) r.fail("size", "missing");
    return b;
}

Box plainBox(JsonReader r) {
    Box b = sizedBox(r);
    r.finish();
    return b;
}

// Paint and grass are flat: "size" is [across, along].
Box flatBox(JsonReader& r) {
    // Position is read before yaw, as a braced list is evaluated from left to right.
    Box b{position(r), yaw(r), {}};
    engine::Vec2 s = r.vec2("size", 0.05f, 500);
    // The second number runs along the yaw and so goes into z; the height stays 0.
    b.size = {s.x, 0, s.y};
    return b;
}

Box lawn(JsonReader r) {
    Box b = flatBox(r);
    r.finish();
    return b;
}

Building building(JsonReader r) {
    Building b;
    // The chosen name's place in the list is cast to the enum, so both must keep the same order:
    // "cafe" is at 2, as BuildingUse::cafe is. The same holds for the other kinds read below.
    b.use = static_cast<BuildingUse>(
        r.choice("use", {"plain", "shop", "cafe", "mall", "school", "hospital", "fire"}));
    b.box = sizedBox(r);
    b.tone = r.has("tone") ? r.integer("tone", 0, 5) : 0;
    r.finish();
    return b;
}

TownWall townWall(JsonReader r) {
    TownWall w;
    w.kind = static_cast<TownWallKind>(r.choice("kind", {"wall", "hedge", "parapet", "island"}));
    w.box = sizedBox(r);
    r.finish();
    return w;
}

// Sizes for props whose JSON gives none, as width, height and depth in metres.
Vec3 propSize(TownPropKind k) {
    switch (k) {
        case TownPropKind::tree:
            return {2.4f, 5.5f, 2.4f};
        case TownPropKind::lamp:
            return {0.3f, 5.0f, 0.3f};
        case TownPropKind::bench:
            return {1.6f, 0.8f, 0.6f};
        case TownPropKind::shelter:
            return {4.0f, 2.6f, 1.6f};
        case TownPropKind::fountain:
            return {5.0f, 1.6f, 5.0f};
    }
    // Reached only by a value outside the enum; the zero size then makes sizedBox() ask for an
    // explicit one.
    return {};
}

TownProp townProp(JsonReader r) {
    TownProp p;
    p.kind = static_cast<TownPropKind>(
        r.choice("kind", {"tree", "lamp", "bench", "shelter", "fountain"}));
    // The kind has to be read first, because it selects the default size.
    p.box = sizedBox(r, propSize(p.kind));
    r.finish();
    return p;
}

Marking marking(JsonReader r) {
    Marking m;
    m.kind = static_cast<MarkingKind>(
        r.choice("kind", {"centreLine", "crossing", "bays", "kerbBays", "busStop"}));
    m.box = flatBox(r);
    r.finish();
    return m;
}

std::string index(std::string_view list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Every item stands on the ground (its centre; a ramp at both ends).
void checkOnGround(const Town& town) {
    // As in the level's own ground check, the ground has no yaw and its size.y runs along z.
    const route_geometry::Rect ground{
        {town.ground.pos.x, town.ground.pos.z}, 0, town.ground.size.x / 2, town.ground.size.y / 2};
    // Tests a single point, so a large building may overhang the edge as long as its centre is
    // inside.
    auto check = [&](const std::string& path, Vec3 p) {
        if (!ground.contains({p.x, p.z})) failAt(town.file, path, "lies outside the ground");
    };
    // The item types keep their position in different places, so each list brings its own
    // accessor.
    auto each = [&](std::string_view list, const auto& items, auto posOf) {
        for (std::size_t i = 0; i < items.size(); ++i) check(index(list, i), posOf(items[i]));
    };
    each("pavements", town.pavements, [](const Box& b) { return b.pos; });
    each("buildings", town.buildings, [](const Building& b) { return b.box.pos; });
    each("walls", town.walls, [](const TownWall& w) { return w.box.pos; });
    each("props", town.props, [](const TownProp& p) { return p.box.pos; });
    each("markings", town.markings, [](const Marking& m) { return m.box.pos; });
    each("lawns", town.lawns, [](const Box& b) { return b.pos; });
    each("decks", town.decks, [](const Deck& d) { return d.box.pos; });
    // A ramp is given by two ends instead of a box, and each end gets its own path, such as
    // ramps[0].from.
    for (std::size_t i = 0; i < town.ramps.size(); ++i) {
        check(index("ramps", i) + ".from", town.ramps[i].from);
        check(index("ramps", i) + ".to", town.ramps[i].to);
    }
}

}  // namespace

// The trunk is 0.4 m square at the tree's full height, the same width that the shortcut check uses
// for a level's trees.
Vec3 solidSize(const TownProp& prop) {
    if (prop.kind == TownPropKind::tree) return {0.4f, prop.box.size.y, 0.4f};
    return prop.box.size;
}

Town parseTown(const std::string& text, const std::string& file) {
    nlohmann::json doc = parseJson(text, file);
    JsonReader r(doc, file, "");
    Town town;
    town.file = file;
    town.title = r.text("title");
    town.ground = ground(r.object("ground"));
    town.pavements = listOf<Box>(r, "pavements", plainBox);
    town.buildings = listOf<Building>(r, "buildings", building);
    town.walls = listOf<TownWall>(r, "walls", townWall);
    town.props = listOf<TownProp>(r, "props", townProp);
    town.markings = listOf<Marking>(r, "markings", marking);
    town.lawns = listOf<Box>(r, "lawns", lawn);
    town.ramps = listOf<Ramp>(r, "ramps", ramp);
    town.decks = listOf<Deck>(r, "decks", deck);
    r.finish();
    return town;
}

// The ground check runs after parsing, once the ground and all the lists are filled in.
Town loadTown(const std::string& file) {
    Town town = parseTown(readTextFile(file), file);
    checkOnGround(town);
    return town;
}

// Markings, lawns, ramps and decks are left out, so a level's route may cross them.
std::vector<NamedSolid> solidsOf(const Town& town) {
    // Only the file name is kept, to tell a town's item from a level's field of the same name:
    // content/levels/city/town.json gives "town.json walls[0]".
    const std::string name = std::filesystem::path(town.file).filename().string() + " ";
    std::vector<NamedSolid> out;
    for (std::size_t i = 0; i < town.pavements.size(); ++i) {
        out.push_back({name + index("pavements", i), town.pavements[i]});
    }
    for (std::size_t i = 0; i < town.buildings.size(); ++i) {
        out.push_back({name + index("buildings", i), town.buildings[i].box});
    }
    for (std::size_t i = 0; i < town.walls.size(); ++i) {
        out.push_back({name + index("walls", i), town.walls[i].box});
    }
    for (std::size_t i = 0; i < town.props.size(); ++i) {
        // Works on a copy, so the town keeps the prop's full size while the solid shares its
        // position and yaw.
        Box solid = town.props[i].box;
        solid.size = solidSize(town.props[i]);
        out.push_back({name + index("props", i), solid});
    }
    return out;
}

}  // namespace content
