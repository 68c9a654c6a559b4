/*
 * Builds the Classic driving scene for two managers at once, the Classic one and the story's.
 * Levels, cars and cameras exist once: the level objects are entered in both managers' lists,
 * while cars and cameras are made for the Classic manager and then copied to the other. The mode
 * selected while the scene is built decides which manager the driving buttons call; the other one
 * still gets the screen's widgets.
 */
#include "game/scenes/ClassicScene.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Light.h"
#include "game/ads/ServicesConfig.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/gameplay/MyHybridModeGameManager.h"
#include "game/scenes/ClassicContent.h"
#include "game/scenes/ContentDirectory.h"
#include "game/scenes/DrivingSceneKit.h"
#include "game/scenes/LevelBuilder.h"
#include "game/scenes/SceneShapes.h"
#include "game/scenes/ServicesObjects.h"
#include "game/state/Modes.h"

using engine::Object;
using engine::Vec3;
using M = MyClassicModeGameManager;
using H = MyHybridModeGameManager;

namespace {

Object& sun(engine::Engine& engine) {
    Object& o = engine.create("DirectionalLight");
    o.transform().setRotation(engine::Quat::euler(50 * engine::kDegToRad, 35 * engine::kDegToRad, 0));
    o.addComponent<engine::Light>().intensity = 1.1f;
    return o;
}

void backdrop(engine::Engine& engine, const ScenePalette& palette) {
    Object& o = engine.create("Backdrop");
    // Slightly below height 0, so that the grass does not share a plane with anything lying at 0.
    // It is centred at z 20 and thus reaches from -280 to 320 along z.
    o.transform().setPosition({0, -0.03f, 20});
    scene_shapes::draw(o, {engine::MeshKind::Plane, {600, 0, 600}}, palette.grass).castShadows = false;
}

// Expects at least three levels, as the index is not checked. A level without a tutorial gives a
// default one, so the three entries always match levels 1 to 3.
std::array<content::Tutorial, 3> tutorialsOf(const ClassicContent& data) {
    std::array<content::Tutorial, 3> t;
    for (int i = 0; i < 3; ++i) t[i] = data.levels[i].tutorial.value_or(content::Tutorial{});
    return t;
}

// The Classic parts of the screen: the privacy notice, the car-reward panel, the
// doubled amount and the tutorials; the car-reward panel's buttons call `buttons`.
void wireClassicScreen(const DrivingScreen& s, M& m, DrivingRun& buttons) {
    m.finish2xScoreText = s.finish2xScoreText;
    m.onComReward = s.carReward;
    m.PrivacyPanel = s.privacyPanel;
    m.Level1Tutorial = s.tutorials[0].overlay;
    m.Level2Tutorial = s.tutorials[1].overlay;
    m.Level3Tutorial = s.tutorials[2].overlay;
    m.Level1TutorialHand = s.tutorials[0].hand;
    m.Level2TutorialHand = s.tutorials[1].hand;
    m.Level3TutorialHand = s.tutorials[2].hand;
    s.privacyLink->onClick.add(m, "PlayButtonClick");
    s.privacyLink->onClick.add(m, "PrivacyLink");
    s.privacyAccept->onClick.add(m, "PlayButtonClick");
    // The panel's pointer is copied into the handler because the DrivingScreen is a local of the
    // scene builder and is gone by the time of the click. The manager is held by reference and
    // must live as long as the button.
    s.privacyAccept->onClick.add([&m, panel = s.privacyPanel] { m.SetFalse(panel); });
    // The privacy buttons above belong to the Classic manager in either mode, whereas these two go
    // to the manager that is running the game.
    for (engine::Button* b : {s.rewardNext, s.rewardHome}) b->onClick.add(buttons, "PlayButtonClick");
    s.rewardNext->onClick.add(buttons, "nextLevel");
    s.rewardHome->onClick.add(buttons, "Exit");
}

// The story's parts of the screen: the paint offers in the pause menu.
void wireStoryScreen(const DrivingScreen& s, H& h) {
    // Kept in the order of paintOffers, so that entry 0, red, belongs to the first button.
    const char* offers[] = {"SetCarColorToRedOnReward", "SetCarColorToYellowOnReward", "SetCarColorToBlueOnReward"};
    for (std::size_t i = 0; i < 3; ++i) {
        s.paintOffers[i]->onClick.add(h, "PlayButtonClick");
        s.paintOffers[i]->onClick.add(h, offers[i]);
    }
}

}  // namespace

void buildClassicScene(engine::Engine& engine) {
    const ClassicContent& data = classicContent();
    const std::string dir = contentDirectory();
    const ServicesConfig config = loadServicesConfig(dir + "/config.json");
    buildServiceObjects(engine, config);  // a second ad service retires itself

    const ScenePalette palette = ScenePalette::make();
    Object& managerObject = engine.create("GameManager");
    auto& m = managerObject.addComponent<M>();
    m.privacyPolicyUrl = config.privacyPolicyUrl;
    m.newSkybox = palette.nightSky;
    m.oldSkybox = palette.daySky;
    m.directionalLight = &sun(engine);
    backdrop(engine, palette);
    // The story's manager plays its chapters on the Classic manager's runs.
    auto& h = engine.create("StoryGameManager").addComponent<H>();
    m.storyManager = &h;
    h.newSkybox = palette.nightSky;
    h.oldSkybox = palette.daySky;

    for (int i = 0; i < static_cast<int>(data.levels.size()); ++i) {
        BuiltLevel level = buildLevel(engine, data.levels[static_cast<std::size_t>(i)], i, palette);
        level.root->setActive(false);  // the manager shows the one played
        // The casts bring both managers to their common base, so one loop can fill the lists they
        // share by type. The level roots are added separately below; all lists must grow together,
        // since an index stands for the same level in each.
        for (DrivingRun* run : {static_cast<DrivingRun*>(&m), static_cast<DrivingRun*>(&h)}) {
            run->levelsStartPosition.push_back(level.startMarker);
            run->confettiParticles.push_back(level.confetti);
        }
        m.levels.push_back(level.root);
        h.levels.push_back(level.root);
    }
    addPlayerCars(engine, data.cars, palette, m);
    // Has to follow addPlayerCars, which fills these lists; copied any earlier they would be
    // empty.
    h.cars = m.cars;
    h.carPaints = m.carPaints;
    addDrivingCameras(engine, m);
    // For the same reason this comes after addDrivingCameras, and both managers then steer one
    // camera.
    h.drvCam = m.drvCam;

    // The screen is the story's in the story (its countdown and paint offers, its buttons)
    // and the Classic one's otherwise; both managers see its widgets.
    const bool story = modes::selected() == modes::Hybrid;
    // The mode is read once, so a switch between Classic and story takes effect when the scene is
    // next built.
    const DrivingScreen screen = buildDrivingScreen(engine, {tutorialsOf(data), true, false, story});
    DrivingRun& buttons = story ? static_cast<DrivingRun&>(h) : m;
    wireDrivingScreen(screen, buttons, {"PlayButtonClick", "nextLevel"});
    // The manager that does not get the buttons is passed here: the Classic one in the story, the
    // story's otherwise.
    wireRunWidgets(screen, story ? static_cast<DrivingRun&>(m) : h);
    wireClassicScreen(screen, m, buttons);
    if (story) wireStoryScreen(screen, h);
    wireDrivingSounds(engine, m);
}

void registerClassicScene(engine::Engine& engine) {
    // Reads the data now and drops the result; buildClassicScene later gets the same cached copy.
    // A content folder set after this call no longer affects it.
    classicContent();
    engine.scenes().registerScene(std::string(modes::ClassicScene), {buildClassicScene, {}});
}
