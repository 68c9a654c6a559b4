#include "engine/graphics/ProceduralModels.h"

#include <algorithm>

#include "engine/graphics/MeshRenderer.h"

namespace engine {

namespace {

Object& part(Object& parent, const char* name, MeshShape shape, MaterialRef material, Vec3 at) {
    Object& o = parent.createChild(name);
    o.transform().setLocalPosition(at);
    o.addComponent<MeshRenderer>(shape, std::move(material));
    return o;
}

MaterialRef glow(const char* name, Color c) {
    auto m = makeMaterial(name, c);
    m->emissive = c;
    return m;
}

}  // namespace

CarModelParts buildCarModel(Object& root, const CarShape& s, const MaterialRef& paint) {
    static const MaterialRef glass = makeMaterial("car_glass", Color{0.12f, 0.16f, 0.2f, 1});
    static const MaterialRef tyre = makeMaterial("car_tyre", Color{0.08f, 0.08f, 0.08f, 1});
    static const MaterialRef rim = makeMaterial("car_rim", Color{0.75f, 0.76f, 0.78f, 1});
    static const MaterialRef trim = makeMaterial("car_trim", Color{0.15f, 0.15f, 0.16f, 1});
    static const MaterialRef head = glow("car_headlight", Color{1, 0.97f, 0.85f, 1});
    static const MaterialRef tail = glow("car_taillight", Color{0.9f, 0.05f, 0.05f, 1});

    CarModelParts parts;
    // The tyres stand just proud of the body's sides (the wheel objects sit on the axle's
    // track, where the vehicle moves them; the tyres are pushed out along the axle).
    const float outward = std::max(0.0f, s.width / 2 - s.track / 2 - s.wheelWidth / 2 + 0.04f);
    // The body is a full-width upper part over the wheels and a lower part that stops short
    // of the tyres' inner faces, so the tyres show under the wings from every side, the
    // high chase camera behind the car included.
    const float top = s.groundClearance + s.bodyHeight;
    const float wingY = std::max(s.groundClearance + 0.1f, std::min(2 * s.wheelRadius + 0.03f, top - 0.2f));
    const float lowerWidth = std::min(s.width, s.track + 2 * outward - s.wheelWidth - 0.06f);
    parts.body = &part(root, "Body", {MeshKind::Box, {s.width, top - wingY, s.length}}, paint,
                       {0, (wingY + top) / 2, 0});
    part(root, "Underbody", {MeshKind::Box, {lowerWidth, wingY - s.groundClearance, s.length}}, paint,
         {0, (s.groundClearance + wingY) / 2, 0})
        .getComponent<MeshRenderer>()
        ->castShadows = false;
    Object& cabin = part(root, "Cabin",
                         {MeshKind::Frustum, {s.width * 0.92f, s.cabinHeight, s.cabinLength},
                          s.cabinTaper},
                         paint, {0, top + s.cabinHeight / 2, s.cabinOffset});
    // Glass sits just proud of the cabin sides so windows read from every angle; it and
    // the lamps are too thin to cast a shadow of their own onto the body under them.
    part(cabin, "Glass",
         {MeshKind::Frustum, {s.width * 0.94f, s.cabinHeight * 0.7f, s.cabinLength * 0.9f},
          s.cabinTaper},
         glass, {0, 0.02f, 0})
        .getComponent<MeshRenderer>()
        ->castShadows = false;
    // The bumpers hang from the lower body, their bottom just under its floor.
    for (float end : {1.0f, -1.0f}) {
        part(root, end > 0 ? "BumperFront" : "BumperRear",
             {MeshKind::Box, {lowerWidth + 0.04f, 0.16f, 0.18f}}, trim,
             {0, s.groundClearance + 0.07f, end * (s.length / 2 - 0.06f)});
    }
    const float lightY = (wingY + top) / 2;
    const float front = s.length / 2, side = s.width / 2 - 0.25f;
    auto lamp = [&](const char* name, const MaterialRef& m, float x, float z) {
        Object& o = part(root, name, {MeshKind::Box, {0.35f, 0.12f, 0.04f}}, m, {x, lightY, z});
        o.getComponent<MeshRenderer>()->castShadows = false;
        return &o;
    };
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? -side : side;
        parts.headlights[i] = lamp(i == 0 ? "HeadlightL" : "HeadlightR", head, x, front);
        lamp(i == 0 ? "TaillightL" : "TaillightR", tail, x, -front);
    }
    const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (int i = 0; i < 4; ++i) {
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        float z = (i < 2 ? 1.0f : -1.0f) * s.wheelbase / 2;
        Object& wheel = root.createChild(names[i]);
        wheel.transform().setLocalPosition({side * s.track / 2, s.wheelRadius, z});
        // The tyre's cylinder axis lies along the wheel's X axis: the axle.
        Object& t = part(wheel, "Tyre", {MeshKind::Cylinder, {s.wheelRadius * 2, s.wheelWidth, 0}},
                         tyre, {side * outward, 0, 0});
        t.transform().setLocalRotation(Quat::axisAngle(Vec3::forward(), kPi / 2));
        Object& r = part(wheel, "Rim",
                         {MeshKind::Cylinder, {s.wheelRadius * 1.2f, s.wheelWidth * 1.04f, 0}, 0, 8},
                         rim, {side * outward, 0, 0});
        r.transform().setLocalRotation(Quat::axisAngle(Vec3::forward(), kPi / 2));
        parts.wheels[i] = &wheel;
    }
    return parts;
}

Object& buildPersonModel(Object& root, const MaterialRef& clothes) {
    static const MaterialRef skin = makeMaterial("person_skin", Color{0.87f, 0.68f, 0.55f, 1});
    static const MaterialRef trousers = makeMaterial("person_trousers", Color{0.2f, 0.22f, 0.3f, 1});
    Object& body = root.createChild("Person");
    part(body, "Legs", {MeshKind::Box, {0.34f, 0.85f, 0.22f}}, trousers, {0, 0.425f, 0});
    part(body, "Torso", {MeshKind::Box, {0.44f, 0.6f, 0.26f}}, clothes, {0, 1.15f, 0});
    part(body, "ArmL", {MeshKind::Box, {0.11f, 0.58f, 0.12f}}, clothes, {-0.29f, 1.16f, 0});
    part(body, "ArmR", {MeshKind::Box, {0.11f, 0.58f, 0.12f}}, clothes, {0.29f, 1.16f, 0});
    part(body, "Head", {MeshKind::Sphere, {0.26f, 0.26f, 0.26f}}, skin, {0, 1.6f, 0});
    return body;
}

}  // namespace engine
