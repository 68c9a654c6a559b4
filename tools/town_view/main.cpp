// bayline-town: shows the City's town, for looking at it while designing (the game's
// windowed runner, so --script, --screenshot and --frame-stats work as in the game).
//   --scene Level01 .. Level20  a City level in its light, the first car at its start,
//                               a chase camera; the arrow keys drive
//   --scene View<Place>         the town by day from a fixed point: Overview, Plaza,
//                               Deck, Cafe, Mall, School, BusStop, Hospital, Park
//   --scene CutScene07, CutScene19  that level's cut-scene from its camera, the car where
//                               the cut-scene catches it
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/demo/KeyboardDriving.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/FollowCamera.h"
#include "game/scenes/CityContent.h"
#include "game/scenes/CityCutScenes.h"
#include "game/scenes/CityLevelBuilder.h"
#include "game/scenes/ContentDirectory.h"
#include "game/scenes/PlayerCarBuilder.h"
#include "game/scenes/SceneShapes.h"
#include "game/scenes/TownBuilder.h"

using engine::Object;
using engine::Vec3;

namespace {

struct View {
    const char* name;
    Vec3 eye, target;
};

// Fixed points over the town (metres; the town's layout is in tools/city_town.py).
constexpr View kViews[] = {
    {"Overview", {-40, 95, -80}, {0, 0, 60}}, {"Plaza", {-20, 12, -8}, {6, 2, 30}},
    {"Deck", {30, 16, 30}, {-2, 3, 46}},      {"Cafe", {-30, 14, 2}, {-62, 0, 26}},
    {"Mall", {40, 12, 0}, {68, 2, 24}},       {"School", {-45, 10, 58}, {-68, 2, 95}},
    {"BusStop", {-60, 5, 62}, {-82, 1, 70}},  {"Hospital", {40, 12, 70}, {70, 3, 100}},
    {"Park", {-20, 9, 62}, {5, 1, 90}},
};

Object& sun(engine::Engine& engine) {
    Object& o = engine.create("DirectionalLight");
    o.addComponent<engine::Light>();
    return o;
}

void cameraAt(engine::Engine& engine, Vec3 eye, Vec3 target) {
    Object& o = engine.create("MainCamera");
    o.tag = "MainCamera";
    o.addComponent<engine::Camera>().fieldOfView = 55;
    const Vec3 d = target - eye;
    const float yaw = std::atan2(d.x, d.z), pitch = std::atan2(-d.y, std::hypot(d.x, d.z));
    o.transform().setPosition(eye);
    o.transform().setRotation(engine::Quat::euler(pitch, yaw, 0));
}

// The views need the town only, so they show it while levels are still being made.
const content::Town& town() {
    static const content::Town loaded =
        content::loadTown(content::townFile(contentDirectory() + "/levels/city"));
    return loaded;
}

void buildView(engine::Engine& engine, const View& view) {
    const ScenePalette palette = ScenePalette::make();
    buildTown(engine, town(), palette, content::CityLight::day);
    lightTown(engine, content::CityLight::day, *sun(engine).getComponent<engine::Light>());
    cameraAt(engine, view.eye, view.target);
}

struct LevelView {
    BuiltCityLevel built;
    PlayerCar car;
};

LevelView buildLevelView(engine::Engine& engine, int index) {
    const CityContent& data = cityContent();
    const auto& level = data.levels[static_cast<std::size_t>(index)];
    const ScenePalette palette = ScenePalette::make();
    buildTown(engine, data.town, palette, level.light);
    lightTown(engine, level.light, *sun(engine).getComponent<engine::Light>());
    LevelView view{buildCityLevel(engine, level, index, palette),
                   buildPlayerCar(engine, data.cars.front(), palette)};
    PlayerCar& car = view.car;
    car.controller->maxSpeed = 80;
    car.controller->brakeReverses = true;
    car.root->transform().setPosition(view.built.level.startMarker->transform().position());
    car.root->transform().setRotation(view.built.level.startMarker->transform().rotation());
    car.root->addComponent<engine::KeyboardDriving>();
    Object& cam = engine.create("MainCamera");
    cam.tag = "MainCamera";
    cam.addComponent<engine::Camera>().fieldOfView = 55;
    auto& follow = cam.addComponent<engine::FollowCamera>();
    follow.distance = 7.5f;
    follow.height = 3.6f;
    return view;
}

// The cut-scene of the level's mid-point as it plays: its staged parts, its camera on
// (the flight started), the man walking, the car stopped where the zone catches it.
void buildCutSceneView(engine::Engine& engine, int index) {
    LevelView view = buildLevelView(engine, index);
    const auto& level = cityContent().levels[static_cast<std::size_t>(index)];
    Object& root = *view.built.level.root;
    for (const auto& zone : level.level.zones) {
        if (zone.tag != "L07Mid" && zone.tag != "L19Mid") continue;
        const engine::Quat heading = engine::Quat::yawDegrees(zone.box.yaw);
        view.car.root->transform().setPose(
            zone.box.pos - heading.rotate(Vec3::forward()) * (zone.box.size.z / 2 + 2.1f), heading);
        view.car.root->getComponent<engine::RigidBody>()->setKinematic(true);
        engine::Camera* camera = nullptr;
        if (zone.tag == "L07Mid") {
            Object& man = *view.built.characters.at("l07Midpointman");
            camera = &buildTaxiCallCamera(root, zone.box, man);
            man.getComponent<engine::Animator>()->setBool("point", true);
            man.getComponent<engine::Animator>()->setBool("iswalk", true);
        } else {
            for (const auto& b : cityContent().town.buildings) {
                if (b.use != content::BuildingUse::fire) continue;
                buildFire(root, b.box, zone.box.pos);
                camera = &buildFireCamera(root, b.box, zone.box.pos);
                camera->object().getComponent<engine::Animator>()->setEnabled(true);
            }
        }
        if (camera) camera->object().setActive(true);
    }
}

void registerScenes(engine::Engine& engine, const std::filesystem::path& contentDir) {
    setContentDirectory(contentDir.string());
    town();
    for (const View& view : kViews) {
        engine.scenes().registerScene(std::string("View") + view.name,
                                      {[&view](engine::Engine& e) { buildView(e, view); }, {}});
    }
    for (int i = 0; i < content::kCityLevelCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", i + 1);
        engine.scenes().registerScene(name, {[i](engine::Engine& e) { buildLevelView(e, i); }, {}});
    }
    for (int i : {6, 18}) {
        const std::string name = "CutScene" + std::to_string(i + 1 + 100).substr(1);
        engine.scenes().registerScene(name,
                                      {[i](engine::Engine& e) { buildCutSceneView(e, i); }, {}});
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::GameDefinition tool;
    tool.identity = {.name = "Bayline town",
                     .command = "bayline-town",
                     .id = BAYLINE_APP_ID ".town",
                     .version = BAYLINE_VERSION,
                     .summary = "shows the City's town and levels",
                     .dataDirVariable = "BAYLINE_DATA_DIR",
                     .dataFolder = "bayline"};
    tool.content = gameContentSearch();
    tool.windowIcon = "icons/128.png";
    tool.firstScene = "ViewOverview";
    tool.registerScenes = registerScenes;
    return engine::runApplication(argc, argv, tool);
}
