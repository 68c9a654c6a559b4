/*
 * Builds cars and people as child objects, each visible part a mesh renderer with its own mesh or
 * simple shape. buildCarModel turns the car's use into a level of detail, takes the meshes for
 * that shape from the cache in carMeshes and hangs them under the root through part. The meshes
 * and the glass, trim, wheel, headlamp and shadow materials are shared between cars, so a change
 * to one shows on every car that uses it. A driven car also gets brake and reverse materials of
 * its own, which the caller finds in the returned parts and hands to lightCarLamps when the car's
 * state changes.
 */
#include "engine/graphics/ProceduralModels.h"

#include <cstdio>
#include <utility>
#include <map>
#include <string>

#include "engine/graphics/CarGeometry.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {

namespace {

// The position is relative to the parent, so a part follows when its parent moves or turns.
Object& part(Object& parent, const char* name, MeshShape shape, MaterialRef material, Vec3 at) {
    Object& o = parent.createChild(name);
    o.transform().setLocalPosition(at);
    o.addComponent<MeshRenderer>(shape, std::move(material));
    return o;
}

MaterialRef glow(const char* name, Color c, Color emissive) {
    auto m = makeMaterial(name, c);
    m->emissive = emissive;
    return m;
}

// Colour comes from the mesh's vertices, so one material and one mesh can show several colours.
MaterialRef vertexColoured(const char* name) {
    auto m = makeMaterial(name, Color{1, 1, 1, 1});
    m->vertexColors = true;
    return m;
}

// These serve as emissive values, so a lamp keeps some glow of its own even when off. kHeadOff is
// also the plain tint of a parked car's headlamps.
constexpr Color kHeadOff{0.85f, 0.83f, 0.75f, 1};
constexpr Color kBrakeOff{0.32f, 0.02f, 0.02f, 1}, kBrakeOn{1.0f, 0.1f, 0.08f, 1};
constexpr Color kReverseOff{0.06f, 0.06f, 0.06f, 1}, kReverseOn{1.0f, 1.0f, 0.95f, 1};

// Makes new materials on each call, so that one car's braking does not light another's tail lamps.
CarLampMaterials makeLamps() {
    return {glow("car_taillight", Color{0.62f, 0.04f, 0.04f, 1}, kBrakeOff),
            glow("car_reverselight", Color{0.8f, 0.8f, 0.8f, 1}, kReverseOff)};
}

// The meshes of one car shape, made once: parked cars of one size share theirs.
struct CarMeshes {
    // carMeshes fills these by position, so a change of order here needs the same change there.
    CustomMeshRef paint, glass, trim, headlamps, tailLamps, reverseLamps, wheelLeft, wheelRight;
};

// Returns the cached meshes for this shape and detail, building them on the first request. The
// cache is never emptied, so the returned reference stays good for the rest of the run.
const CarMeshes& carMeshes(const CarShape& s, CarDetail detail) {
    static std::map<std::string, CarMeshes> made;
    char key[256];
    // The key holds the detail and every field of CarShape. A new field must be added here too, or
    // cars that differ only in it would share one mesh. %g keeps six significant digits, so
    // lengths of 4.2 and 4.25 get separate entries.
    std::snprintf(key, sizeof key, "%d/%g/%g/%g/%g/%g/%g/%g/%g/%g/%g/%g/%d/%d/%g/%g/%g/%g",
                  int(detail), s.length, s.width, s.bodyHeight, s.groundClearance, s.cabinLength,
                  s.cabinHeight, s.cabinOffset, s.roofLength, s.roofShift, s.noseDrop, s.tailDrop,
                  int(s.spoiler), s.spokes, s.wheelbase, s.track, s.wheelRadius, s.wheelWidth);
    if (auto it = made.find(key); it != made.end()) return it->second;
    CarGeometry g = carGeometry(s, detail);
    if (detail == CarDetail::parked) {
        // A parked car's lamps never light: they join its trim in their unlit colours,
        // so that its model draws in fewer calls.
        const std::pair<Geometry*, Color> lamps[] = {{&g.headlamps, kHeadOff},
                                                    {&g.tailLamps, {0.62f, 0.04f, 0.04f, 1}},
                                                    {&g.reverseLamps, {0.55f, 0.55f, 0.55f, 1}}};
        for (const auto& [lamp, colour] : lamps) {
            // The tint goes on before the append because the trim material reads its colours from
            // the vertices; once merged, the lamps could no longer be coloured apart from the
            // trim.
            lamp->tint(colour);
            g.trim.append(*lamp);
            *lamp = Geometry();
        }
    }
    Geometry wheel = wheelGeometry(s, detail);
    // Braced initialisers run from left to right, so the mirrored copy for the left side is taken
    // before the wheel itself is moved into the right one. Swapping the two would mirror a
    // moved-from geometry.
    CarMeshes m{makeCustomMesh(std::move(g.paint)),     makeCustomMesh(std::move(g.glass)),
                makeCustomMesh(std::move(g.trim)),      makeCustomMesh(std::move(g.headlamps)),
                makeCustomMesh(std::move(g.tailLamps)), makeCustomMesh(std::move(g.reverseLamps)),
                makeCustomMesh(wheel.mirroredX()),      makeCustomMesh(std::move(wheel))};
    // A map's elements stay put when others are inserted, so references handed out earlier remain
    // valid.
    return made.emplace(key, std::move(m)).first->second;
}

}  // namespace

// Null lamps are skipped, so the empty set that comes with a parked car may be passed in too. The
// glow is written into the materials the lamp renderers already share, with no need to find the
// renderers.
void lightCarLamps(const CarLampMaterials& lamps, bool braking, bool reversing) {
    if (lamps.brake) lamps.brake->emissive = braking ? kBrakeOn : kBrakeOff;
    if (lamps.reverse) lamps.reverse->emissive = reversing ? kReverseOn : kReverseOff;
}

// The static materials are made on the first call and reused by later ones. The paint is the
// caller's, shared rather than copied, so repainting it recolours every car built with it.
CarModelParts buildCarModel(Object& root, const CarShape& s, const MaterialRef& paint, CarUse use) {
    static const MaterialRef glass = [] {
        auto m = makeMaterial("car_glass", Color{0.08f, 0.11f, 0.15f, 1});
        m->skyReflection = 0.5f;
        return m;
    }();
    static const MaterialRef trim = vertexColoured("car_trim");
    static const MaterialRef wheel = vertexColoured("car_wheel");
    static const MaterialRef head = glow("car_headlight", Color{1, 0.97f, 0.88f, 1}, kHeadOff);
    static const MaterialRef shadow = [] {
        auto m = makeMaterial("car_contact_shadow", Color{0, 0, 0, 0.6f});
        m->texture = "contact_shadow";
        m->unlit = true;
        m->transparent = true;
        return m;
    }();

    const bool driven = use == CarUse::driven;
    // Driven and parked cars of one shape have separate cache entries, as the detail is part of
    // the key.
    const CarMeshes& mesh = carMeshes(s, driven ? CarDetail::full : CarDetail::parked);
    CarModelParts parts;
    if (driven) parts.lamps = makeLamps();
    parts.body = &part(root, "Body", MeshShape::of(mesh.paint), paint, {});
    part(root, "Trim", MeshShape::of(mesh.trim), trim, {});
    // Glass and lamps lie on the body: a shadow of their own would only speckle it.
    auto thin = [&](const char* name, const CustomMeshRef& m, const MaterialRef& material) {
        // The renderer was added by part just before, so it is there to be found.
        part(root, name, MeshShape::of(m), material, {}).getComponent<MeshRenderer>()->castShadows =
            false;
    };
    thin("Glass", mesh.glass, glass);
    // A parked car skips these: its lamp geometry is already in the trim, and parts.lamps holds no
    // materials for them.
    if (driven) {
        thin("Headlamps", mesh.headlamps, head);
        thin("TailLamps", mesh.tailLamps, parts.lamps.brake);
        thin("ReverseLamps", mesh.reverseLamps, parts.lamps.reverse);
    }
    // A soft dark patch on the ground grounds the car when shadows are off, and deepens
    // the sun's shadow under it when they are on.
    part(root, "ContactShadow",
         {MeshKind::Plane, {s.width + 0.4f, 0, s.length + 0.5f}, 0, 16, 100.0f}, shadow,
         {0, 0.012f, 0});

    // The wheel objects sit on the axles' track, where the vehicle moves them; each
    // tyre's outer face lies just proud of the body's side.
    const float outward = s.width / 2 + 0.01f - s.wheelWidth / 2 - s.track / 2;
    const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (int i = 0; i < 4; ++i) {
        // Even indices are on the left (negative x) and the first two at the front, which matches
        // the order of CarModelParts::wheels. For i = 2 and a wheelbase of 2.55, side is -1 and z
        // is -1.275: rear left.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float z = (i < 2 ? 1.0f : -1.0f) * s.wheelbase / 2;
        Object& w = root.createChild(names[i]);
        // Raised by its radius, the wheel touches the ground at y = 0 and turns about its own
        // centre.
        w.transform().setLocalPosition({side * s.track / 2, s.wheelRadius, z});
        // The tyre is shifted inside the wheel object, which leaves the axle position alone. With
        // the default shape outward is 0.9 + 0.01 - 0.11 - 0.775 = 0.025, so the tyre's centre is
        // at 0.8 and its outer face at 0.91, 1 cm beyond the body's side.
        part(w, "Tyre", MeshShape::of(side < 0 ? mesh.wheelLeft : mesh.wheelRight), wheel,
             {side * outward, 0, 0});
        parts.wheels[static_cast<std::size_t>(i)] = &w;
    }
    return parts;
}

// Returns the new child that holds the parts, not the root, so the figure can be moved within its
// root.
Object& buildPersonModel(Object& root, const MaterialRef& clothes) {
    static const MaterialRef skin = makeMaterial("person_skin", Color{0.87f, 0.68f, 0.55f, 1});
    static const MaterialRef trousers = makeMaterial("person_trousers", Color{0.2f, 0.22f, 0.3f, 1});
    Object& body = root.createChild("Person");
    // Each box is centred on its position: legs 0.85 high at 0.425 stand on the ground, and the
    // torso, 0.6 high at 1.15, starts where they end.
    part(body, "Legs", {MeshKind::Box, {0.34f, 0.85f, 0.22f}}, trousers, {0, 0.425f, 0});
    part(body, "Torso", {MeshKind::Box, {0.44f, 0.6f, 0.26f}}, clothes, {0, 1.15f, 0});
    part(body, "ArmL", {MeshKind::Box, {0.11f, 0.58f, 0.12f}}, clothes, {-0.29f, 1.16f, 0});
    part(body, "ArmR", {MeshKind::Box, {0.11f, 0.58f, 0.12f}}, clothes, {0.29f, 1.16f, 0});
    part(body, "Head", {MeshKind::Sphere, {0.26f, 0.26f, 0.26f}}, skin, {0, 1.6f, 0});
    return body;
}

}  // namespace engine
