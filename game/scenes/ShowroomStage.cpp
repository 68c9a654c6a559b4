#include "game/scenes/ShowroomStage.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ProceduralModels.h"
#include "engine/graphics/RenderSettings.h"
#include "game/menu/Animationtexture.h"
#include "game/menu/MyCameraTouchRotate.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/PlayerCarBuilder.h"

using namespace engine;

namespace {

void shape(Object& parent, const char* name, MeshShape mesh, MaterialRef material, Vec3 position) {
    Object& o = parent.engine().create(name, &parent);
    o.transform().setLocalPosition(position);
    o.addComponent<MeshRenderer>(mesh, std::move(material));
}

// Studio light on the turntable: a warm key light from the front left, a cool fill from
// the right, a rim light behind that lifts the car's outline off the dark, a pool of light
// on the disc and light bars over the back of the stage.
void studioLights(Engine& engine, Object& turntable) {
    Object& key = engine.create("KeyLight");
    key.transform().setRotation(Quat::euler(42 * kDegToRad, 30 * kDegToRad, 0));
    auto& sun = key.addComponent<Light>();
    sun.intensity = 1.05f;
    sun.color = {1, 0.96f, 0.9f, 1};
    auto lamp = [&](const char* name, Vec3 at, Color color, float intensity, float range) {
        Object& o = engine.create(name);
        o.transform().setPosition(at);
        auto& l = o.addComponent<Light>();
        l.type = Light::Type::Point;
        l.color = color;
        l.intensity = intensity;
        l.range = range;
    };
    lamp("FillLight", {3.5f, 2.2f, -2.5f}, {0.7f, 0.8f, 1.0f, 1}, 0.7f, 9);
    lamp("RimLight", {-1.5f, 3.5f, 4.0f}, {1, 0.95f, 0.88f, 1}, 1.1f, 9);
    lamp("TopLight", {0, 6, -2}, {1, 0.95f, 0.85f, 1}, 1.0f, 14);

    auto pool = makeMaterial("SpotPool", {1, 0.97f, 0.9f, 0.45f});
    pool->texture = "light_pool";
    pool->unlit = true;
    pool->transparent = true;
    Object& spot = engine.create("SpotPool", &turntable);
    spot.transform().setLocalPosition({0, 0.165f, 0});
    spot.addComponent<MeshRenderer>(MeshShape{MeshKind::Plane, {6.6f, 0, 6.6f}, 0, 16, 100.0f},
                                    pool)
        .castShadows = false;
    auto bar = makeMaterial("LightBar", {1, 1, 0.97f, 1});
    bar->unlit = true;
    for (float x : {-2.4f, 0.0f, 2.4f}) {
        Object& o = engine.create("LightBar");
        o.transform().setPosition({x, 4.4f, 3.2f});
        o.addComponent<MeshRenderer>(MeshShape{MeshKind::Box, {1.8f, 0.06f, 0.4f}}, bar)
            .castShadows = false;
    }
}

}  // namespace

void buildShowroomStage(MainMenuParts& parts) {
    Engine& engine = parts.canvas->engine();
    auto& settings = RenderSettings::of(engine);
    settings.ambientLight = {0.5f, 0.5f, 0.58f, 1};
    settings.skybox = makeMaterial("ShowroomSky", {1, 1, 1, 1});
    settings.skybox->skyHorizon = Color::rgb8(58, 72, 102);
    settings.skybox->skyZenith = Color::rgb8(14, 18, 34);

    Object& stage = engine.create("Showroom");
    shape(stage, "Floor", {MeshKind::Cylinder, {26, 0.1f, 26}, 0, 48}, makeMaterial("Floor", Color::rgb8(36, 40, 52)),
          {0, -0.05f, 0});
    // A low hazard board standing across the back of the floor, facing the camera, whose
    // chevrons run slowly sideways; upright, since from the camera's height a stripe laid
    // on the floor reads only as a thin line at the horizon.
    Object& band = engine.create("HazardStripe", &stage);
    band.transform().setLocalPosition({0, 0.3f, 7.5f});
    auto stripes = makeMaterial("HazardStripe", Color::rgb8(255, 196, 40));
    stripes->texture = "chevrons";
    stripes->textureTiling = {10, 1};
    band.addComponent<MeshRenderer>(MeshShape{MeshKind::Box, {22, 0.6f, 0.1f}}, stripes).castShadows = false;
    band.addComponent<Animationtexture>().Animationspeed = {-0.25f, 0};

    Object& turntable = engine.create("Turntable", &stage);
    shape(turntable, "Disc", {MeshKind::Cylinder, {6.4f, 0.16f, 6.4f}, 0, 48},
          makeMaterial("Disc", Color::rgb8(70, 76, 92)), {0, 0.08f, 0});
    shape(turntable, "Ring", {MeshKind::Cylinder, {6.7f, 0.06f, 6.7f}, 0, 48},
          makeMaterial("Ring", Color::rgb8(255, 196, 40)), {0, 0.03f, 0});
    auto& rotate = turntable.addComponent<MyCameraTouchRotate>();
    rotate.Rotation = {0, 1, 0};
    rotate.Speed = 12;  // a slow turn while nobody drags
    parts.turntable = &rotate;
    turntable.transform().setLocalRotation(Quat::yawDegrees(-35));

    for (const content::CarData& car : *parts.cars) {
        Object& model = engine.create(car.name, &turntable);
        model.transform().setLocalPosition({0, 0.16f, 0});
        auto paint = makeMaterial(car.name + "Paint", car.color);
        buildCarModel(model, carModelShape(car.shape), paint, CarUse::driven);
        model.setActive(false);
        parts.carModels.push_back(&model);
        parts.carPaints.push_back(paint);
    }

    Object& cameraObject = engine.create("MainCamera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().setPosition({0, 2.0f, -4.8f});
    cameraObject.transform().setRotation(Quat::axisAngle(Vec3::right(), 14 * kDegToRad));
    // The turntable's drag zooms between 80 and 100 degrees; the view rests at 100.
    cameraObject.addComponent<Camera>().fieldOfView = MyCameraTouchRotate::kRestFieldOfView;
    cameraObject.addComponent<AudioListener>();  // the menu's music and clicks are heard here

    studioLights(engine, turntable);
}
