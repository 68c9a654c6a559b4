#include "engine/app/demo/DemoScene.h"

#include "engine/app/demo/CameraCycler.h"
#include "engine/app/demo/DemoAds.h"
#include "engine/app/demo/DemoHud.h"
#include "engine/app/demo/KeyboardDriving.h"
#include "engine/app/demo/TextureScroller.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ProceduralModels.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarLamps.h"
#include "engine/vehicle/FollowCamera.h"

namespace engine {
namespace {

constexpr float kBayWidth = 3, kBayDepth = 6;

Object& shape(Engine& e, const char* name, MeshShape s, MaterialRef m, Vec3 at, Object* parent = nullptr) {
    Object& o = e.create(name, parent);
    o.transform().setLocalPosition(at);
    o.addComponent<MeshRenderer>(s, std::move(m));
    return o;
}

MaterialRef textured(const char* name, const char* texture, Vec2 tiling, Color tint = {1, 1, 1, 1}) {
    auto m = makeMaterial(name, tint);
    m->texture = texture;
    m->textureTiling = tiling;
    return m;
}

// Ground, two rows of bays facing each other across the driving lane, and walls.
void buildLot(Engine& e) {
    shape(e, "Grass", {MeshKind::Plane, {240, 0, 240}}, textured("grass", "grass", {40, 40}), {0, -0.03f, 0});
    shape(e, "Asphalt", {MeshKind::Plane, {60, 0, 60}}, textured("asphalt", "asphalt", {10, 10}), {0, 0, 0})
        .addComponent<BoxCollider>(Vec3{240, 1, 240})
        .setCenter({0, -0.5f, 0});
    const int bays = 10;
    for (int row = 0; row < 2; ++row) {
        float z = row == 0 ? 12 : -12;
        shape(e, row == 0 ? "BaysNorth" : "BaysSouth", {MeshKind::Plane, {bays * kBayWidth, 0, kBayDepth}},
              textured("bays", "bay_lines", {float(bays), 1}), {0, 0.01f, z});
    }
    auto concrete = textured("concrete", "concrete", {8, 1});
    const struct { const char* name; Vec3 at, size; } walls[] = {
        {"WallNorth", {0, 0.6f, 30}, {60, 1.2f, 0.4f}},  {"WallSouth", {0, 0.6f, -30}, {60, 1.2f, 0.4f}},
        {"WallEast", {30, 0.6f, 0}, {0.4f, 1.2f, 60}},   {"WallWest", {-30, 0.6f, 0}, {0.4f, 1.2f, 60}}};
    for (const auto& w : walls) shape(e, w.name, {MeshKind::Box, w.size}, concrete, w.at).addComponent<BoxCollider>(w.size);
}

// The free bay to park in: a glowing marking and a scrolling arrow sign above it.
void buildTarget(Engine& e) {
    auto glow = makeMaterial("bay_glow", Color{0.1f, 0.9f, 0.4f, 0.45f});
    glow->emissive = Color{0.05f, 0.6f, 0.25f, 1};
    glow->transparent = true;
    shape(e, "TargetBay", {MeshKind::Plane, {kBayWidth - 0.4f, 0, kBayDepth - 0.4f}}, glow, {1.5f, 0.02f, 12});
    auto arrows = textured("arrow_sign", "chevrons", {2, 1});
    arrows->unlit = true;
    Object& sign = shape(e, "ArrowSign", {MeshKind::Box, {2.4f, 0.5f, 0.06f}}, arrows, {1.5f, 2.6f, 15.2f});
    sign.getComponent<MeshRenderer>()->castShadows = false;
    sign.addComponent<TextureScroller>().material = arrows;
    shape(e, "SignPost", {MeshKind::Cylinder, {0.1f, 2.4f, 0}}, makeMaterial("post", Color{0.3f, 0.3f, 0.32f, 1}),
          {1.5f, 1.2f, 15.25f});
}

void buildProps(Engine& e) {
    auto cone = makeMaterial("cone", Color{1.0f, 0.45f, 0.05f, 1});
    for (int i = 0; i < 6; ++i) {
        Object& c = shape(e, "Cone", {MeshKind::Cone, {0.4f, 0.7f, 0}}, cone, {-4.5f + i * 1.8f, 0.35f, 4});
        c.addComponent<BoxCollider>(Vec3{0.35f, 0.7f, 0.35f});
    }
    const Color paints[] = {{0.2f, 0.4f, 0.9f, 1}, {0.92f, 0.92f, 0.92f, 1}, {0.15f, 0.15f, 0.16f, 1},
                            {0.9f, 0.75f, 0.1f, 1}, {0.3f, 0.65f, 0.35f, 1}, {0.6f, 0.6f, 0.65f, 1}};
    const int taken[] = {0, 2, 3, 6, 8, 11, 13, 14, 17, 19};
    for (int i = 0; i < 10; ++i) {
        int bay = taken[i];
        float x = (bay % 10 - 4.5f) * kBayWidth, z = bay < 10 ? 12.3f : -12.3f;
        Object& parked = e.create("ParkedCar");
        parked.transform().setPose({x, 0, z}, Quat::yawDegrees(bay < 10 ? 180.0f : 0.0f));
        buildCarModel(parked, CarShape{}, makeMaterial("paint", paints[i % 6]));
        parked.addComponent<BoxCollider>(Vec3{1.8f, 1.4f, 4.2f}).setCenter({0, 0.7f, 0});
    }
    Object& attendant = e.create("Attendant");
    attendant.transform().setPose({-8, 0, 6}, Quat::yawDegrees(150));
    buildPersonModel(attendant, makeMaterial("jacket", Color{0.8f, 0.2f, 0.2f, 1}));
}

CarController& buildPlayerCar(Engine& e) {
    CarShape s;
    Object& car = e.create("PlayerCar");
    car.tag = "Player";
    car.transform().setPose({0, 0.75f, -4}, Quat{});
    car.addComponent<BoxCollider>(Vec3{s.width, 0.6f, s.length});
    auto& body = car.addComponent<RigidBody>(1200.0f);
    body.setSleepAllowed(false);
    auto& controller = car.addComponent<CarController>();
    controller.wheelbase = s.wheelbase;
    controller.track = s.track;
    controller.wheelRadius = s.wheelRadius;
    controller.wheelMountHeight = -0.1f;
    controller.brakeReverses = true;
    Object& model = car.createChild("Model");
    model.transform().setLocalPosition({0, -0.72f, 0});
    CarModelParts parts = buildCarModel(
        model, s, makeMaterial("player_paint", Color{0.85f, 0.1f, 0.1f, 1}), CarUse::driven);
    for (int i = 0; i < 4; ++i) controller.setWheelObject(i, parts.wheels[i]);
    car.addComponent<CarLamps>().lamps = parts.lamps;
    car.addComponent<KeyboardDriving>();
    return controller;
}

void buildCameras(Engine& e, CameraCycler& cycler) {
    Object& follow = e.create("MainCamera");
    follow.tag = "MainCamera";
    auto& chase = follow.addComponent<Camera>();
    chase.fieldOfView = 55;
    follow.addComponent<FollowCamera>();

    Object& bonnet = e.create("BonnetCamera");
    auto& view = bonnet.addComponent<Camera>();
    view.fieldOfView = 65;
    auto& f = bonnet.addComponent<FollowCamera>();
    f.distance = 0;
    f.height = 0;

    Object& overhead = e.create("LotCamera");
    overhead.transform().setPose({14, 16, -20}, Quat::euler(0.7f, -0.6f, 0));
    overhead.addComponent<Camera>().fieldOfView = 50;
    cycler.cameras = {&chase, &view, overhead.getComponent<Camera>()};
}

// A rect anchored at `anchor` of its parent, its pivot on the same corner.
RectTransform& place(Object& o, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& r = o.addComponent<RectTransform>();
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.sizeDelta = size;
    r.setAnchoredPosition(position);
    return r;
}

Text& label(Engine& e, const char* name, Object& parent, Vec2 anchor, Vec2 position, Vec2 size, std::string text,
            float fontSize, TextAlign align) {
    Object& o = e.create(name, &parent);
    place(o, anchor, position, size);
    auto& t = o.addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.alignment = align;
    t.color = Color{1, 1, 1, 1};
    t.raycastTarget = false;
    return t;
}

// A button in the right-hand column, `row` places above the bottom.
Object& sideButton(Engine& e, Object& canvas, const char* name, int row, const char* text, Color colour) {
    Object& button = e.create(name, &canvas);
    place(button, {1, 0}, {-40, 40 + 140.0f * row}, {320, 120});
    button.addComponent<Image>().color = colour;
    button.addComponent<Button>();
    label(e, "Label", button, {0.5f, 0.5f}, {0, 0}, {320, 120}, text, row ? 40 : 52, TextAlign::MiddleCenter);
    return button;
}

void buildHud(Engine& e, DemoHud& hud, DemoAds& ads) {
    Object& canvas = e.create("DemoHud");
    canvas.addComponent<Canvas>();

    Object& panel = e.create("Panel", &canvas);
    place(panel, {0, 1}, {40, -40}, {560, 190});
    panel.addComponent<Image>().color = Color::rgb8(15, 25, 45, 190);
    label(e, "FuelLabel", panel, {0, 1}, {30, -18}, {300, 44}, "FUEL", 34, TextAlign::UpperLeft);
    hud.speedText = &label(e, "Speed", panel, {1, 1}, {-30, -10}, {260, 70}, "0 km/h", 34, TextAlign::UpperRight);
    Object& track = e.create("FuelTrack", &panel);
    place(track, {0, 0}, {30, 30}, {500, 56});
    track.addComponent<Image>().color = Color::rgb8(40, 60, 110);
    Object& fill = e.create("FuelFill", &track);
    fill.addComponent<RectTransform>().stretchToParent();
    auto& fillImage = fill.addComponent<Image>();
    fillImage.color = Color::rgb8(80, 220, 90);
    fillImage.fillMethod = FillMethod::Horizontal;
    fillImage.setFillAmount(hud.fuel);
    hud.fuelFill = &fillImage;

    Object& night = sideButton(e, canvas, "NightButton", 0, "NIGHT", Color::rgb8(240, 120, 30));
    night.getComponent<Button>()->onClick.add([&hud] { hud.toggleNight(); });
    hud.buttonLabel = night.find("Label")->getComponent<Text>();
    const Color adColour = Color::rgb8(70, 80, 100);
    sideButton(e, canvas, "AdButton", 1, "SAMPLE AD", adColour)
        .getComponent<Button>()->onClick.add([&ads] { ads.showInterstitial(); });
    sideButton(e, canvas, "RefuelButton", 2, "REFUEL (AD)", adColour)
        .getComponent<Button>()->onClick.add([&ads] { ads.showRefuelAd(); });
    sideButton(e, canvas, "BannersButton", 3, "BANNERS", adColour)
        .getComponent<Button>()->onClick.add([&ads] { ads.toggleBanners(); });

    label(e, "Help", canvas, {0, 0}, {40, 40}, {1300, 60},
          "Arrows/WASD drive   Space handbrake   C camera   F11 fullscreen   Esc quit", 30, TextAlign::LowerLeft)
        .color = Color{1, 1, 1, 0.85f};
}

void buildDemo(Engine& e) {
    buildLot(e);
    buildTarget(e);
    buildProps(e);
    buildPlayerCar(e);

    Object& sunObject = e.create("Sun");
    sunObject.transform().setRotation(Quat::euler(0.9f, 0.6f, 0));
    auto& sun = sunObject.addComponent<Light>();

    Object& director = e.create("Demo");
    auto& cycler = director.addComponent<CameraCycler>();
    buildCameras(e, cycler);
    auto& hud = director.addComponent<DemoHud>();
    hud.sun = &sun;
    auto& ads = director.addComponent<DemoAds>();
    ads.hud = &hud;
    buildHud(e, hud, ads);
}

}  // namespace

void registerDemoScene(Engine& engine) { engine.scenes().registerScene("Demo", {buildDemo, {}}); }

}  // namespace engine
