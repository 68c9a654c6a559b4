/*
 * Loads the configuration and the cars once, registers the menu scene with them, and builds the
 * scene by passing one MainMenuParts through the builders. Each builder reads what earlier ones
 * left there and adds its own pieces, so the order of the calls is part of the design. Parts dies
 * when the build returns; handlers may keep the objects it points to, but not parts itself.
 */
#include "game/scenes/MainMenuScene.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MyUiController.h"
#include "game/scenes/ContentDirectory.h"
#include "game/scenes/DrivingSceneKit.h"
#include "game/scenes/MainMenuDialogs.h"
#include "game/scenes/MainMenuKeys.h"
#include "game/scenes/MainMenuLevelScreens.h"
#include "game/scenes/MainMenuMetaPages.h"
#include "game/scenes/MainMenuPages.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/MainMenuSound.h"
#include "game/scenes/ShowroomPage.h"
#include "game/scenes/ShowroomStage.h"
#include "game/state/Modes.h"

using namespace engine;

namespace {

constexpr int kOverlayOrder = 10;  // dialogs and loading pages over the pages

Object& canvas(Engine& engine, const char* name, int sortOrder) {
    Object& o = engine.create(name);
    o.addComponent<Canvas>().sortOrder = sortOrder;
    o.addComponent<RectTransform>();
    return o;
}

}  // namespace

void buildMainMenuScene(Engine& engine, const ServicesConfig& config, const std::vector<content::CarData>& cars) {
    MainMenuParts parts;
    parts.cars = &cars;
    parts.sound = &buildMainMenuSound(engine);
    parts.canvas = &canvas(engine, "MenuCanvas", 0);
    parts.overlay = &canvas(engine, "MenuOverlay", kOverlayOrder);

    auto& ui = engine.create("MyUiController").addComponent<MyUiController>();
    ui.rateUsUrl = config.rateUsUrl;
    ui.moreGamesUrl = config.moreGamesUrl;
    ui.privacyPolicyUrl = config.privacyPolicyUrl;
    parts.ui = &ui;

    // Comes before the pages because the main page's drag area dereferences the turntable.
    buildShowroomStage(parts);
    engine::RenderSettings::of(engine).looksAhead = {kClassicDaylight, kTownDaylight};
    // Overlays first: the pages' buttons open them.
    buildSettingsDialog(parts);
    buildRateUsDialog(parts);
    buildExitDialog(parts);
    buildLoadingPages(parts);
    buildDailyRewardPage(parts);
    buildAchievementsPage(parts);
    buildProfilePage(parts);
    buildMainMenuPage(parts);
    buildShowroomPage(parts);
    buildModePage(parts);
    buildLevelScreens(parts);
    // Follows the daily reward page, whose manager is given the counter's label; built earlier,
    // the counter would find no panel and skip that link.
    buildCoinCounter(parts);
    buildPrivacyNotice(parts);
    wireMainMenuKeys(parts);
}

void registerMainMenuScene(Engine& engine) {
    const std::string dir = contentDirectory();
    // The scene's build function shares ownership of both, so the data outlives this call and the
    // car pointer kept in parts refers to a list that stays alive while the scene is registered.
    auto config = std::make_shared<const ServicesConfig>(loadServicesConfig(dir + "/config.json"));
    auto cars = std::make_shared<const std::vector<content::CarData>>(content::loadCars(dir + "/cars.json"));
    engine.scenes().registerScene(std::string(modes::MainMenuScene),
                                  {[config, cars](Engine& e) { buildMainMenuScene(e, *config, *cars); }, {}});
}
