/*
 * Builds the City driving scene in one pass around a single manager, which receives pointers to
 * all that it has to switch or drive. The levels are built in file order, and each adds its root,
 * start marker and confetti to three lists of the manager, so one index names the same level in
 * all of them. The town and the levels start inactive. The screen is built after the levels, cars
 * and cameras, and its buttons are then tied to the manager's operations by name.
 */
#include "game/scenes/CityScene.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Light.h"
#include "game/ads/ServicesConfig.h"
#include "game/gameplay/MyCityModeGameManager.h"
#include "game/gameplay/PassengerStop.h"
#include "game/scenes/CityContent.h"
#include "game/scenes/CityLevelBuilder.h"
#include "game/scenes/CityScriptedScenes.h"
#include "game/scenes/ContentDirectory.h"
#include "game/scenes/DrivingSceneKit.h"
#include "game/scenes/ServicesObjects.h"
#include "game/scenes/TownBuilder.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

using engine::Object;
using M = MyCityModeGameManager;

namespace {

// Only the direction is set here; the light then goes to lightTown together with the chosen
// level's light.
engine::Light& sun(engine::Engine& engine) {
    Object& o = engine.create("DirectionalLight");
    o.transform().setRotation(engine::Quat::euler(50 * engine::kDegToRad, 35 * engine::kDegToRad, 0));
    return o.addComponent<engine::Light>();
}

// The light of the level about to be played; an index that names no level (the City is
// finished and the run goes back to the menu) gets the day.
content::CityLight lightOfChosenLevel(const CityContent& data) {
    const int level = level_choice::resolveCity();
    return level >= 0 && level < static_cast<int>(data.levels.size())
               ? data.levels[static_cast<std::size_t>(level)].light
               : content::CityLight::day;
}

void addPassengerStops(const BuiltCityLevel& built, const content::CityLevelData& data) {
    // One index runs through stops, passengers and level data, and the loop ends with the shorter
    // of stops and data. A stop without a matching person gets null.
    for (std::size_t i = 0; i < built.passengerStops.size() && i < data.passengers.size(); ++i) {
        auto& stop = built.passengerStops[i]->addComponent<PassengerStop>();
        stop.person = i < built.passengers.size() ? built.passengers[i] : nullptr;
        stop.seconds = data.passengers[i].seconds;
    }
}

// The City parts of the screen: the instruction banner, the respawn button, the paint
// offers, and the interface root the cut-scenes hide.
void wireCityScreen(const DrivingScreen& s, M& m) {
    m.canvas = s.canvas;
    m.instructionPanel = s.instructionPanel;
    m.instructionPanelText = s.instructionText;
    // Handlers are given as strings, so a renamed operation of the manager has to be renamed here
    // as well.
    s.respawn->onClick.add(m, "ButtonClick");
    s.respawn->onClick.add(m, "Respawn");
    // The order must match paintOffers: the first button asks for red, the second for yellow, the
    // third for blue.
    const char* offers[3] = {"SetCarColorToRedOnReward", "SetCarColorToYellowOnReward", "SetCarColorToBlueOnReward"};
    for (std::size_t i = 0; i < 3; ++i) {
        s.paintOffers[i]->onClick.add(m, "ButtonClick");
        s.paintOffers[i]->onClick.add(m, offers[i]);
    }
}

}  // namespace

void buildCityScene(engine::Engine& engine) {
    const CityContent& data = cityContent();
    const ServicesConfig config = loadServicesConfig(contentDirectory() + "/config.json");
    buildServiceObjects(engine, config);  // a second ad service retires itself

    const ScenePalette palette = ScenePalette::make();
    Object& managerObject = engine.create("GameManager");
    auto& m = managerObject.addComponent<M>();

    // Picked once for the whole scene, because the town is built a single time and takes the light
    // as an argument. A level with another light needs the scene built again.
    const content::CityLight light = lightOfChosenLevel(data);
    lightTown(engine, light, sun(engine));
    const BuiltTown town = buildTown(engine, data.town, palette, light);
    town.root->setActive(false);  // the manager shows it
    m.city = town.root;

    for (int i = 0; i < static_cast<int>(data.levels.size()); ++i) {
        const auto& level = data.levels[static_cast<std::size_t>(i)];
        BuiltCityLevel built = buildCityLevel(engine, level, i, palette);
        built.level.root->setActive(false);  // the manager shows the one played
        m.levelsCityMode.push_back(built.level.root);
        m.levelsStartPosition.push_back(built.level.startMarker);
        m.confettiParticles.push_back(built.level.confetti);
        addPassengerStops(built, level);
        // The same manager is passed for every level; a level fills the fields of its own scenes
        // and leaves the others alone.
        wireScriptedScenes(m, built, level, data.town);
    }
    addPlayerCars(engine, data.cars, palette, m);
    addDrivingCameras(engine, m);
    // The first, empty value is the place of the tutorials, which the Classic scene fills and the
    // City does not use.
    const DrivingScreen screen = buildDrivingScreen(engine, {{}, false, true});
    wireDrivingScreen(screen, m, {"ButtonClick", "nextLevelCityMode"});
    wireCityScreen(screen, m);
    wireDrivingSounds(engine, m);
    m.callTaxi = &engine::AudioSystem::current().clip("TaxiCall");
}

void registerCityScene(engine::Engine& engine) {
    // Called for its effect alone: the data is read now, and a bad file throws before the scene is
    // registered.
    cityContent();
    engine.scenes().registerScene(std::string(modes::CityScene), {buildCityScene, {}});
}
