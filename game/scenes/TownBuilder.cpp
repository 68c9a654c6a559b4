/*
 * Turns the town's data into boxes, planes and cylinders under one root, and separately sets the
 * sky, fog and sun. buildTown makes one set of materials, then hands it to a builder for each list
 * of the data; those builders name their objects by list index and attach looks and, where needed,
 * colliders. The materials are shared references, so a change to one shows on each object that
 * wears it. The root is marked as fixed geometry only after its groups are filled. lightTown does
 * not touch the town, so the two agree on dusk or day only when both get the same light.
 */
#include "game/scenes/TownBuilder.h"

#include <string>

#include "engine/graphics/RenderSettings.h"
#include "game/scenes/FixedGeometry.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/PropBuilders.h"
#include "game/scenes/SceneShapes.h"

using engine::Color;
using engine::MaterialRef;
using engine::MeshKind;
using engine::MeshShape;
using engine::Object;
using engine::Vec3;
using namespace scene_shapes;

namespace {

// Markings and grass lie this far over the surface they are painted on: enough for the
// depth buffer to keep them apart a hundred metres away.
constexpr float kPaint = 0.02f;
constexpr float kStorey = 3.2f;  // the height of one tile of the facade textures

// A material whose texture repeats every `tileX` by `tileY` metres on shapes mapped in metres.
MaterialRef tiled(const char* name, Color color, const char* texture, float tileX, float tileY) {
    auto m = engine::makeMaterial(name, color);
    m->texture = texture;
    // Tiling counts repeats per metre, so a 6 m tile gives 1/6 and a 12 m wall shows it twice.
    // Neither tile size may be zero.
    m->textureTiling = {1 / tileX, 1 / tileY};
    return m;
}

MaterialRef glowing(const char* name, Color color, float glow) {
    auto m = engine::makeMaterial(name, color);
    // The glow scales only red, green and blue; the emissive alpha stays 1 even for a see-through
    // colour. A red of 0.95 with a glow of 0.3 emits 0.285.
    m->emissive = {color.r * glow, color.g * glow, color.b * glow, 1};
    return m;
}

// Gives a shape the metre mapping that the tile sizes in tiled() count on. Without it the repeats
// would no longer be measured in metres.
MeshShape metric(MeshKind kind, Vec3 size) {
    MeshShape s{kind, size};
    s.uvInMetres = true;
    return s;
}

// The town's materials, made once per build and shared by every box that wears them.
struct TownMaterials {
    MaterialRef paving, roof, shopfront, garage, deckFloor, concrete, hedge, island, grass;
    MaterialRef facades[6];
    MaterialRef dashes, zebra, bays, kerbBays, keepClear;
    MaterialRef awning, mallSign, schoolSign, hospitalCross, canopy, glass, doors, wood, stone,
        water, busSign, pole;

    // Of these materials only the facades and the mall doors depend on dusk; the lit lamp heads
    // come from the palette instead.
    static TownMaterials make(bool dusk) {
        TownMaterials m;
        m.paving = tiled("paving", {0.86f, 0.85f, 0.82f, 1}, "paving", 1.2f, 1.2f);
        m.roof = tiled("roof", {0.42f, 0.42f, 0.44f, 1}, "concrete", 6, 6);
        m.shopfront = tiled("shopfront", {1, 1, 1, 1}, "shopfront", 5.0f, kStorey);
        m.garage = tiled("garage", {1, 1, 1, 1}, "garage", 6.0f, kStorey);
        m.deckFloor = tiled("deck_floor", {0.62f, 0.62f, 0.64f, 1}, "asphalt", 4, 4);
        m.concrete = tiled("town_concrete", {0.78f, 0.77f, 0.74f, 1}, "concrete", 3, 3);
        m.hedge = engine::makeMaterial("hedge", {0.2f, 0.42f, 0.18f, 1});
        m.island = tiled("island", {1, 1, 1, 1}, "chevrons", 1.5f, 1.0f);
        m.grass = tiled("lawn", {0.9f, 1, 0.9f, 1}, "grass", 4, 4);
        // The six facades share one texture and differ only in these colours. A building's tone
        // picks one by index.
        static const Color tones[6] = {{0.93f, 0.86f, 0.74f, 1}, {0.74f, 0.8f, 0.86f, 1},
                                       {0.9f, 0.8f, 0.62f, 1},   {0.86f, 0.66f, 0.58f, 1},
                                       {0.76f, 0.84f, 0.72f, 1}, {0.82f, 0.82f, 0.8f, 1}};
        for (int i = 0; i < 6; ++i) {
            m.facades[i] =
                tiled(("facade" + std::to_string(i)).c_str(), tones[i], "facade", 3.5f, kStorey);
            // At dusk the walls keep a little warm light of their own, so that the streets
            // do not sink into grey under the low sun.
            if (dusk) m.facades[i]->emissive = {0.16f, 0.13f, 0.08f, 1};
        }
        // Both road markings use the same stripes texture: the centre line repeats it every 6 m
        // along its second direction, the crossing every metre.
        m.dashes = tiled("dashes", {0.95f, 0.95f, 0.92f, 1}, "stripes", 1, 6);
        m.zebra = tiled("zebra", {0.95f, 0.95f, 0.92f, 1}, "stripes", 1, 1);
        m.dashes->transparent = m.zebra->transparent = true;
        // One tile is exactly one bay, so a row four bay widths wide shows four repeats.
        m.bays = tiled("bay_rows", {0.55f, 0.55f, 0.57f, 1}, "bay_lines", content::kTownBayWidth,
                       content::kTownBayLength);
        // Lines on one long side and between the bays; the other long side is the kerb.
        m.kerbBays = tiled("kerb_bays", {0.55f, 0.55f, 0.57f, 1}, "bay_lines", 3.0f,
                           content::kTownKerbBayLength);
        m.keepClear = glowing("keep_clear", {0.95f, 0.78f, 0.1f, 0.4f}, 0.3f);
        // Transparency is a flag of its own: neither tiled() nor glowing() derives it from the
        // colour's alpha, so each see-through material has to set it.
        m.keepClear->transparent = true;
        m.awning = engine::makeMaterial("awning", {0.72f, 0.14f, 0.12f, 1});
        m.mallSign = glowing("mall_sign", {0.2f, 0.45f, 0.95f, 1}, 0.6f);
        m.schoolSign = glowing("school_sign", {0.98f, 0.78f, 0.15f, 1}, 0.4f);
        m.hospitalCross = glowing("hospital_cross", {0.9f, 0.1f, 0.1f, 1}, 0.8f);
        m.canopy = engine::makeMaterial("canopy", {0.95f, 0.95f, 0.95f, 1});
        m.glass = engine::makeMaterial("shelter_glass", {0.6f, 0.75f, 0.85f, 0.45f});
        m.glass->transparent = true;
        m.doors = glowing("mall_doors", {0.85f, 0.78f, 0.55f, 1}, dusk ? 0.6f : 0.15f);
        m.wood = engine::makeMaterial("bench_wood", {0.5f, 0.33f, 0.18f, 1});
        m.stone = tiled("fountain_stone", {0.8f, 0.78f, 0.74f, 1}, "concrete", 2, 2);
        m.water = glowing("water", {0.3f, 0.6f, 0.9f, 0.8f}, 0.3f);
        m.water->transparent = true;
        m.busSign = glowing("bus_sign", {0.98f, 0.8f, 0.1f, 1}, 0.5f);
        m.pole = engine::makeMaterial("sign_pole", {0.2f, 0.21f, 0.22f, 1});
        // Grain only: at the lowest quality these draw their plain colour.
        for (const MaterialRef& plain : {m.paving, m.roof, m.deckFloor, m.concrete, m.grass, m.stone})
            plain->detailTexture = true;
        return m;
    }
};

Object& group(Object& root, const char* name) {
    return root.createChild(name);
}

// A part stuck on a building, in the building's own frame (origin at its centre).
Object& part(Object& building, const char* name, Vec3 at, Vec3 size, const MaterialRef& material,
             bool metres = false) {
    // A part is only drawn and gets no collider; whatever should stop a car is made solid by the
    // caller. Parts with a tiled material, such as the roof and the shopfront, must ask for metre
    // mapping.
    Object& o = child(building, name, at);
    draw(o, metres ? metric(MeshKind::Box, size) : MeshShape{MeshKind::Box, size}, material);
    return o;
}

// Draws the body and its collider first, then sticks on parts according to the building's use. The
// front is the side facing positive z in the building's own frame, so the box's yaw decides which
// street the signs and doors face.
void buildBuilding(Object& o, const content::Building& b, const TownMaterials& m) {
    const Vec3 s = b.box.size;
    // Heights are measured from the box's centre. A building 9.6 m high has its bottom at -4.8 and
    // its top at 4.8; the roof slab, 0.4 m thick and centred 0.1 m over the top, runs from 4.7 to
    // 5.1.
    const float bottom = -s.y / 2, front = s.z / 2;
    // The tone is used as an index without a check, so the town's data must keep it within 0 to 5.
    draw(o, metric(MeshKind::Box, s), m.facades[b.tone]);
    solid(o, s);
    // The roof casts no shadow of its own: the building's does.
    part(o, "Roof", {0, s.y / 2 + 0.1f, 0}, {s.x + 0.3f, 0.4f, s.z + 0.3f}, m.roof, true)
        .getComponent<engine::MeshRenderer>()
        ->castShadows = false;
    using U = content::BuildingUse;
    // The shopfront is a band around the whole building, one storey high like its texture, so the
    // picture appears once from bottom to top. It stands 4 cm proud of the walls on each side,
    // which keeps the two faces from flickering through each other.
    if (b.use == U::shop || b.use == U::cafe) {
        part(o, "Shops", {0, bottom + kStorey / 2, 0}, {s.x + 0.08f, kStorey, s.z + 0.08f},
             m.shopfront, true)
            .getComponent<engine::MeshRenderer>()
            ->castShadows = false;
    }
    switch (b.use) {
        case U::cafe:
            // Half of its 1.6 m depth is added to the front, so the awning starts at the wall and
            // reaches outwards.
            part(o, "Awning", {0, bottom + 2.9f, front + 0.8f}, {s.x - 1.0f, 0.14f, 1.6f},
                 m.awning);
            break;
        case U::mall:
            // The sign's back stays 5 cm clear of the wall: its centre is 0.2 m out and its half
            // depth 0.15 m. Its width follows the building's, so a 40 m front gets a 22 m sign.
            part(o, "Sign", {0, s.y / 2 - 1.2f, front + 0.2f}, {s.x * 0.55f, 1.5f, 0.3f},
                 m.mallSign);
            // Centred 1.6 m over the bottom with a height of 3.2 m, the doors stand on the ground.
            part(o, "Entrance", {0, bottom + 1.6f, front + 0.1f}, {8.0f, 3.2f, 0.3f}, m.doors);
            break;
        case U::school:
            part(o, "Sign", {0, s.y / 2 - 0.9f, front + 0.2f}, {9.0f, 1.1f, 0.3f}, m.schoolSign);
            break;
        case U::hospital:
            // The two bars share centre, depth and material and have their width and height
            // swapped, so they read as one cross. The upright ends 0.95 m below the top of the
            // walls.
            part(o, "CrossUpright", {0, s.y / 2 - 2.6f, front + 0.2f}, {1.1f, 3.3f, 0.3f},
                 m.hospitalCross);
            part(o, "CrossBar", {0, s.y / 2 - 2.6f, front + 0.2f}, {3.3f, 1.1f, 0.3f},
                 m.hospitalCross);
            part(o, "Canopy", {0, bottom + 3.0f, front + 1.5f}, {9.0f, 0.3f, 3.0f}, m.canopy);
            break;
        // The remaining uses, the burning building's among them, get no extra parts. A shop has
        // already received its band above.
        default:
            break;
    }
}

void buildBuildings(Object& root, const content::Town& town, const TownMaterials& m,
                    BuiltTown& built) {
    Object& buildings = group(root, "Buildings");
    for (std::size_t i = 0; i < town.buildings.size(); ++i) {
        const auto& b = town.buildings[i];
        const bool fire = b.use == content::BuildingUse::fire;
        // The burning building has a fixed name, the others carry their list index, which leaves a
        // gap: with the fire at index 2 the names run Building1, FireBuilding, Building3.
        Object& o =
            boxObject(buildings, fire ? "FireBuilding" : "Building" + std::to_string(i), b.box);
        buildBuilding(o, b, m);
        // This stays null when the town has no such building, so users of the result must check
        // it. If there are several, the last one is kept.
        if (fire) built.fireBuilding = &o;
    }
}

void buildPavements(Object& root, const content::Town& town, const TownMaterials& m) {
    Object& pavements = group(root, "Pavements");
    for (std::size_t i = 0; i < town.pavements.size(); ++i) {
        const content::Box& b = town.pavements[i];
        Object& o = boxObject(pavements, "Pavement" + std::to_string(i), b);
        // draw returns the renderer it added, which lets the shadow be switched off in the same
        // statement.
        draw(o, metric(MeshKind::Box, b.size), m.paving).castShadows = false;
        solid(o, b.size);
    }
}

void buildWalls(Object& root, const content::Town& town, const TownMaterials& m) {
    Object& walls = group(root, "Walls");
    for (std::size_t i = 0; i < town.walls.size(); ++i) {
        const auto& w = town.walls[i];
        using K = content::TownWallKind;
        // Indexed by the kind's number, so the order must follow TownWallKind. A new kind needs a
        // name here, or the lookup runs past the end.
        static const char* names[] = {"Wall", "Hedge", "Parapet", "Island"};
        // Walls and parapets both end up in the last case and wear concrete.
        const MaterialRef& look = w.kind == K::hedge    ? m.hedge
                                  : w.kind == K::island ? m.island
                                                        : m.concrete;
        Object& o = boxObject(walls, names[static_cast<int>(w.kind)] + std::to_string(i), w.box);
        draw(o, metric(MeshKind::Box, w.box.size), look);
        solid(o, w.box.size);
    }
}

// The frame's origin is the middle of the shelter's box. The roof's top is level with the top of
// that box, and the glass back stands just inside its rear side.
void buildShelter(Object& o, Vec3 s, const TownMaterials& m) {
    part(o, "Roof", {0, s.y / 2 - 0.06f, 0}, {s.x, 0.12f, s.z}, m.canopy);
    part(o, "Back", {0, -0.1f, -s.z / 2 + 0.1f}, {s.x - 0.2f, s.y - 0.3f, 0.06f}, m.glass);
    // The pole stands 0.3 m beyond the box's side. The sign is its child, so the sign's height
    // counts from the pole's middle.
    Object& pole = child(o, "SignPole", {s.x / 2 + 0.3f, 0, s.z / 2 - 0.2f});
    draw(pole, {MeshKind::Cylinder, {0.08f, s.y, 0.08f}}, m.pole);
    part(pole, "Sign", {0, s.y / 2 - 0.3f, 0}, {0.55f, 0.55f, 0.06f}, m.busSign);
    // The whole box is solid, including the open space under the roof.
    solid(o, s);
}

// The basin sits on the bottom of the box: with a height of 3 m its centre is at -1.2 and it fills
// -1.5 to -0.9.
void buildFountain(Object& o, Vec3 s, const TownMaterials& m) {
    const float rim = 0.6f;
    Object& basin = child(o, "Basin", {0, -s.y / 2 + rim / 2, 0});
    draw(basin, {MeshKind::Cylinder, {s.x, rim, s.z}, 0, 20}, m.stone);
    // The jet is 0.2 m shorter than the box and raised by half of that, so it starts inside the
    // basin and ends at the top of the box.
    Object& jet = child(o, "Jet", {0, 0.1f, 0});
    draw(jet, {MeshKind::Cylinder, {0.5f, s.y - 0.2f, 0.5f}, 0, 10}, m.water).castShadows = false;
    // The collider takes the basin's height and the same downward offset, so the water above the
    // rim blocks nothing.
    solid(o, {s.x, rim, s.z}, {0, -s.y / 2 + rim / 2, 0});
}

void buildProps(Object& root, const content::Town& town, const TownMaterials& m,
                const ScenePalette& palette, bool dusk) {
    Object& props = group(root, "Props");
    for (std::size_t i = 0; i < town.props.size(); ++i) {
        const auto& p = town.props[i];
        const std::string n = std::to_string(i);
        using K = content::TownPropKind;
        switch (p.kind) {
            case K::tree:
                buildTree(boxObject(props, "Tree" + n, p.box), p.box, unsigned(i), palette);
                break;
            case K::lamp: {
                Object& lamp = boxObject(props, "Lamp" + n, p.box);
                buildLamp(lamp, p.box, false, palette);
                // buildLamp has to run first, because the swap relies on its child "LampHead" and
                // that child's renderer.
                if (dusk)
                    lamp.find("LampHead")
                        ->getComponent<engine::MeshRenderer>()
                        ->setMaterial(palette.lampLit);
                break;
            }
            case K::bench: {
                Object& bench = boxObject(props, "Bench" + n, p.box);
                draw(bench, {MeshKind::Box, p.box.size}, m.wood);
                solid(bench, p.box.size);
                break;
            }
            case K::shelter:
                buildShelter(boxObject(props, "Shelter" + n, p.box), p.box.size, m);
                break;
            case K::fountain:
                buildFountain(boxObject(props, "Fountain" + n, p.box), p.box.size, m);
                break;
        }
    }
}

void buildMarkings(Object& root, const content::Town& town, const TownMaterials& m) {
    Object& markings = group(root, "Markings");
    // Indexed by the kind's number, so the order must follow MarkingKind; a bus stop's marking is
    // called KeepClear.
    static const char* names[] = {"CentreLine", "Crossing", "Bays", "KerbBays", "KeepClear"};
    for (std::size_t i = 0; i < town.markings.size(); ++i) {
        const auto& mark = town.markings[i];
        using K = content::MarkingKind;
        Vec3 size = mark.box.size;
        Vec3 at = mark.box.pos + Vec3{0, kPaint, 0};
        // A pointer, because a reference could not be switched to another material below. It
        // starts on a valid one, so it is never null at the draw.
        const MaterialRef* look = &m.dashes;
        switch (mark.kind) {
            case K::centreLine:
                look = &m.dashes;
                break;
            case K::crossing:
                look = &m.zebra;
                break;
            // The box's centre is not moved, so the wider row grows by 3 cm at each end.
            case K::bays:
                // One more line closes the last bay of the row.
                size.x += 0.06f;
                look = &m.bays;
                break;
            case K::kerbBays:
                look = &m.kerbBays;
                break;
            case K::busStop:
                look = &m.keepClear;
                break;
        }
        Object& o = child(markings, names[static_cast<int>(mark.kind)] + std::to_string(i), at);
        // The object is placed at the lifted position rather than at the box's own, so the box's
        // yaw has to be applied here as well.
        o.transform().setLocalRotation(engine::Quat::yawDegrees(mark.box.yaw));
        // Markings get no collider; wheels roll on the surface underneath.
        draw(o, metric(MeshKind::Plane, size), *look).castShadows = false;
    }
}

void buildLawns(Object& root, const content::Town& town, const TownMaterials& m) {
    Object& lawns = group(root, "Lawns");
    for (std::size_t i = 0; i < town.lawns.size(); ++i) {
        const content::Box& b = town.lawns[i];
        // Lawns use the same lift as the road markings, so the two must not overlap on the same
        // surface or they would flicker.
        Object& o = child(lawns, "Lawn" + std::to_string(i), b.pos + Vec3{0, kPaint, 0});
        o.transform().setLocalRotation(engine::Quat::yawDegrees(b.yaw));
        draw(o, metric(MeshKind::Plane, b.size), m.grass).castShadows = false;
    }
}

// The parking plaza: its ground floor wears the open car-park front, its top the
// upper deck's floor.
void buildDecks(Object& root, const content::Town& town, const TownMaterials& m) {
    Object& decks = group(root, "Decks");
    for (std::size_t i = 0; i < town.decks.size(); ++i) {
        const content::Box& b = town.decks[i].box;
        Object& o = boxObject(decks, "Deck" + std::to_string(i), b);
        draw(o, metric(MeshKind::Box, b.size), m.garage);
        // This collider also carries what drives on the deck. The floor plane, 1 cm above its top,
        // is only drawn.
        solid(o, b.size);
        // Under the upper floor's bay markings, which lie kPaint over the deck's top.
        Object& floor = child(o, "Floor", {0, b.size.y / 2 + kPaint / 2, 0});
        draw(floor, metric(MeshKind::Plane, b.size), m.deckFloor).castShadows = false;
    }
}

}  // namespace

BuiltTown buildTown(engine::Engine& engine, const content::Town& town, const ScenePalette& palette,
                    content::CityLight light) {
    const bool dusk = light == content::CityLight::dusk;
    const TownMaterials m = TownMaterials::make(dusk);
    BuiltTown built;
    Object& root = engine.create("City");
    built.root = &root;
    level_parts::buildGround(root, town.ground, false, palette);
    // Only x and z follow the ground; the height is fixed just below zero. The plane reaches 300 m
    // each way from the middle, which is where the daytime fog becomes complete.
    Object& backdrop = child(root, "Backdrop", {town.ground.pos.x, -0.05f, town.ground.pos.z});
    draw(backdrop, {MeshKind::Plane, {600, 0, 600}}, palette.grass).castShadows = false;
    buildPavements(root, town, m);
    buildLawns(root, town, m);
    buildMarkings(root, town, m);
    // Of the group builders, only this one writes to the result, filling in the burning building.
    buildBuildings(root, town, m, built);
    buildWalls(root, town, m);
    buildProps(root, town, m, palette, dusk);
    buildDecks(root, town, m);
    level_parts::buildRamps(group(root, "Ramps"), town.ramps, palette);
    // Keep this after the builders: objects added under the root later are not there yet when it
    // runs.
    markFixedGeometry(root);
    return built;
}

void lightTown(engine::Engine& engine, content::CityLight light, engine::Light& sun) {
    // This must stay a reference, since the changes below are meant for the engine's own settings
    // and not for a copy.
    auto& look = engine::RenderSettings::of(engine);
    const bool dusk = light == content::CityLight::dusk;
    auto sky = engine::makeMaterial(dusk ? "dusk_sky" : "town_sky", {});
    sky->skyHorizon = dusk ? Color{0.96f, 0.62f, 0.38f, 1} : Color{0.8f, 0.88f, 0.96f, 1};
    sky->skyZenith = dusk ? Color{0.18f, 0.22f, 0.45f, 1} : Color{0.26f, 0.48f, 0.86f, 1};
    sky->unlit = true;
    look.skybox = sky;
    look.ambientLight = dusk ? Color{0.5f, 0.44f, 0.5f, 1} : Color{0.45f, 0.45f, 0.5f, 1};
    look.fog.enabled = true;
    // Fog in the horizon's colour lets distant houses fade into the sky instead of standing out
    // against it.
    look.fog.color = sky->skyHorizon;
    look.fog.start = 80;
    look.fog.end = dusk ? 230.0f : 300.0f;
    // A low, warm sun at dusk; the day's sun stands high, as in the Classic levels.
    const float pitch = dusk ? 24.0f : 50.0f, heading = dusk ? 250.0f : 35.0f;
    // The angles are written in degrees and converted, because euler is given radians: 24 degrees
    // is about 0.42.
    sun.transform().setRotation(
        engine::Quat::euler(pitch * engine::kDegToRad, heading * engine::kDegToRad, 0));
    sun.color = dusk ? Color{1.0f, 0.72f, 0.48f, 1} : Color{1, 0.97f, 0.9f, 1};
    sun.intensity = dusk ? 0.9f : 1.1f;
}
