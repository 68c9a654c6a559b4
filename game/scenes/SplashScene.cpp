/*
 * Builds the start-up page: a camera with a listener, a title canvas with a loading bar, the
 * object that leaves the page, and the ad and sound services. The bar is only a timed animation
 * and measures no real loading. Nothing links it to SplashSceneDisabler, so the two agree only
 * while their times are the same.
 */
#include "game/scenes/SplashScene.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ads/ServicesConfig.h"
#include "game/menu/SplashSceneDisabler.h"
#include "game/scenes/ContentDirectory.h"
#include "game/scenes/ServicesObjects.h"
#include "game/scenes/UiKit.h"

using engine::Object;
using namespace ui_kit;

namespace {

// Sets the length of the bar's animation only; changing it here does not change when the scene
// moves on.
constexpr float kSplashSeconds = 5;  // SplashSceneDisabler moves on after this long
const engine::Color kNight{0.05f, 0.08f, 0.16f, 1};
const engine::Color kBay{0.18f, 0.7f, 0.32f, 1};

// The bar fills over the splash page's time, from the left.
void loadingBar(Object& page) {
    Object& back = image(page, "LoadingBar", At::Bottom, {0, 150}, {900, 36}, colors::grey).object();
    Object& fill = image(back, "Fill", At::Left, {0, 0}, {900, 36}, colors::gold).object();
    // Starts at zero width, like the clip's first key, so a full bar cannot flash up before the
    // animator's first step.
    fill.transform().setLocalScale({0, 1, 1});
    auto grow = std::make_shared<engine::AnimationClip>("Fill");
    // Two keys: width 0 at second 0 and full width at second 5. Height and depth stay at 1.
    grow->scale("", {{0, {0, 1, 1}}, {kSplashSeconds, {1, 1, 1}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    // A single state with no transitions set up, so nothing has to trigger it from here.
    controller->state("Fill", grow);
    fill.addComponent<engine::Animator>().controller = controller;
    label(page, "LoadingText", At::Bottom, {0, 200}, {900, 60}, "Loading...", 40);
}

void titlePage(engine::Engine& engine) {
    Object& canvas = engine.create("SplashCanvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    Object& page = canvas.createChild("TitlePage");
    page.addComponent<engine::RectTransform>().stretchToParent();
    page.addComponent<engine::Image>().color = kNight;
    // A parking bay drawn in lines above the name, clear of the title and tagline.
    Object& bay = rect(page, "Bay", At::Center, {0, 280}, {180, 200});
    // The bay's green at 35 percent opacity, as large as the bay, lets the night backdrop show
    // through.
    image(bay, "Glow", At::Center, {0, 0}, {180, 200}, {kBay.r, kBay.g, kBay.b, 0.35f});
    image(bay, "LineLeft", At::Left, {0, 0}, {12, 200}, colors::white);
    image(bay, "LineRight", At::Right, {0, 0}, {12, 200}, colors::white);
    // Lines stand at the left, right and top only; the bottom stays open as the way in.
    image(bay, "LineEnd", At::Top, {0, 0}, {180, 12}, colors::white);
    label(page, "Title", At::Center, {0, 40}, {1400, 220}, "Bayline", 200, colors::white);
    label(page, "Tagline", At::Center, {0, -120}, {1400, 80}, "Park it. Perfectly.", 56, colors::gold);
    loadingBar(page);
}

}  // namespace

void buildSplashScene(engine::Engine& engine) {
    Object& camera = engine.create("SplashCamera");
    camera.addComponent<engine::Camera>();
    camera.addComponent<engine::AudioListener>();  // the start-up page's music is heard here
    titlePage(engine);
    engine.create("SplashSceneDisabler").addComponent<SplashSceneDisabler>();
    // The returned pointers are dropped, since the engine holds the objects and nothing here needs
    // them again.
    buildServiceObjects(engine, loadServicesConfig(contentDirectory() + "/config.json"));
}
