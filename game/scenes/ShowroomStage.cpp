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

using namespace engine;

namespace {

// The car data's body measures as the model builder takes them.
CarShape modelShape(const content::CarShape& s) {
    CarShape m;
    m.length = s.length;
    m.width = s.width;
    m.bodyHeight = s.height;
    m.cabinLength = s.cabinLength;
    m.cabinHeight = s.cabinHeight;
    m.cabinOffset = s.cabinOffset;
    m.cabinTaper = s.cabinLength > 0 ? 0.5f * (1 - s.roofLength / s.cabinLength) : 0;
    m.wheelbase = s.wheelbase;
    m.track = s.track;
    m.wheelRadius = s.wheelRadius;
    return m;
}

void shape(Object& parent, const char* name, MeshShape mesh, MaterialRef material, Vec3 position) {
    Object& o = parent.engine().create(name, &parent);
    o.transform().setLocalPosition(position);
    o.addComponent<MeshRenderer>(mesh, std::move(material));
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
        buildCarModel(model, modelShape(car.shape), paint);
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

    Object& sun = engine.create("Sun");
    sun.transform().setRotation(Quat::euler(50 * kDegToRad, 30 * kDegToRad, 0));
    sun.addComponent<Light>().intensity = 1.1f;
    Object& spot = engine.create("Spot");
    spot.transform().setPosition({0, 6, -2});
    auto& lamp = spot.addComponent<Light>();
    lamp.type = Light::Type::Point;
    lamp.range = 14;
    lamp.color = {1, 0.95f, 0.85f, 1};
}
