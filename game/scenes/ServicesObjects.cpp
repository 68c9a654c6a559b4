/*
 * Creates two objects in the engine, one for ads and one for sound, and returns plain pointers to
 * their main components. The ad side copies the configuration into its component, then builds
 * three covering panels on a canvas beneath the same object and gives the component their
 * addresses. The panels start hidden. The sound side fills its lists with pointers to clips held
 * by the current AudioSystem, which therefore has to exist before this runs.
 */
#include "game/scenes/ServicesObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager_KX.h"
#include "game/ads/Ad_Loading.h"
#include "game/ads/GDPRPrivacy.h"
#include "game/audio/MySoundController.h"

using namespace engine;

namespace {

constexpr int kAdCanvasOrder = 100;  // above every scene's own canvas
// An alpha of 235 out of 255 is about 92 percent opaque, so the scene behind shows through only
// faintly.
const Color kBackdrop = Color::rgb8(12, 18, 28, 235);
const Color kBarBack = Color::rgb8(60, 70, 84);
const Color kBarFill = Color::rgb8(255, 196, 40);
const Color kLabel = Color::rgb8(240, 240, 240);

// Both anchors sit on the parent's middle, so sizeDelta is the size itself and `center` is an
// offset from that middle, whatever the parent's size.
RectTransform& placed(Object& o, Vec2 center, Vec2 size) {
    auto& rect = o.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = size;
    rect.setAnchoredPosition(center);
    return rect;
}

Text& label(Object& parent, const char* name, const std::string& text, Vec2 center, float fontSize) {
    Object& o = parent.createChild(name);
    placed(o, center, {1200, 120});
    auto& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = kLabel;
    // Words take no taps; those go to whatever lies behind them.
    t.raycastTarget = false;
    return t;
}

// A full-screen backdrop that takes every tap, so the game behind it cannot be used.
Object& backdrop(Object& canvas, const char* name) {
    Object& panel = canvas.createChild(name);
    panel.addComponent<RectTransform>().stretchToParent();
    panel.addComponent<Image>().color = kBackdrop;
    return panel;
}

// One builder serves both ad kinds. The two flags are opposites, so a panel is for an interstitial
// or for a reward and not for both.
Object& loadingPanel(Object& canvas, const char* name, const char* title, bool interstitial) {
    Object& panel = backdrop(canvas, name);
    auto& loading = panel.addComponent<Ad_Loading>();
    loading.isInterstitial = interstitial;
    loading.isRewarded = !interstitial;
    label(panel, "Title", title, {0, 120}, 56);

    Object& back = panel.createChild("BarBack");
    placed(back, {0, 0}, {900, 48});
    back.addComponent<Image>().color = kBarBack;
    // The fill has the same centre and size as its back and starts at 0, so the back shows first
    // and the yellow then covers it from the left.
    Object& bar = panel.createChild("Bar");
    placed(bar, {0, 0}, {900, 48});
    auto& fill = bar.addComponent<Image>();
    fill.color = kBarFill;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.setFillAmount(0);
    // The "slider" is an Image whose fill amount is the progress, so no slider control is needed.
    loading.loadingSlider = &fill;
    loading.loadingText = &label(panel, "Percent", "<size=50>0%</size>", {0, -90}, 40);

    panel.setActive(false);
    return panel;
}

AdManager_KX& adService(Engine& engine, const ServicesConfig& config) {
    Object& o = engine.create("AdManager_KX");
    auto& ads = o.addComponent<AdManager_KX>();
    ads.isShowTestAds = config.isShowTestAds;
    ads.testAdUnitIds = config.testAdUnitIds;
    ads.bannerAdUnitId = config.bannerAdUnitId;
    ads.bannerAdPosition = config.bannerAdPosition;
    ads.rectBannerAdUnitId = config.rectBannerAdUnitId;
    ads.rectBannerAdPosition = config.rectBannerAdPosition;
    ads.nonVideoInterstitialAdUnitId = config.nonVideoInterstitialAdUnitId;
    ads.videoInterstitialAdUnitId = config.videoInterstitialAdUnitId;
    ads.rewardedAdUnitId = config.rewardedAdUnitId;
    ads.rewardedInterstitialAdUnitId = config.rewardedInterstitialAdUnitId;
    ads.appOpenAdUnitId = config.appOpenAdUnitId;

    auto& consent = o.addComponent<GDPRPrivacy>();
    consent.testDeviceHashedId = config.consentTestDeviceHashedId;
    // Only added and configured here; it stays off until other code enables it.
    consent.setEnabled(false);

    // The canvas is a child of the service object, which keeps the panels in the same tree as the
    // component that points to them.
    Object& canvas = o.createChild("AdCanvas");
    canvas.addComponent<Canvas>().sortOrder = kAdCanvasOrder;
    canvas.addComponent<RectTransform>();
    ads.InterstitialBGPanel = &loadingPanel(canvas, "InterstitialBGPanel", "Loading ad...", true);
    ads.RewardBGPanel = &loadingPanel(canvas, "RewardBGPanel", "Loading your reward...", false);
    ads.AppOpenBGPanel = &backdrop(canvas, "AppOpenBGPanel");
    label(*ads.AppOpenBGPanel, "Title", "Welcome back", {0, 0}, 56);
    // backdrop() leaves its panel active, unlike loadingPanel(), so this one is hidden by hand.
    ads.AppOpenBGPanel->setActive(false);
    return ads;
}

MySoundController& soundController(Engine& engine) {
    AudioSystem& audio = AudioSystem::current();
    Object& o = engine.create("SoundController");
    o.addComponent<AudioSource>();
    auto& sounds = o.addComponent<MySoundController>();
    for (const char* effect : {"ButtonClick", "TurnLeft", "TurnRight", "Achievement"}) {
        // One string serves as both the effect's name in the controller and the name of its clip,
        // so the two must be renamed together. The controller keeps the clip's address, so the
        // clip has to outlive it.
        sounds.additionalGameSounds.push_back({effect, &audio.clip(effect)});
    }
    for (const char* track : {"Music1", "Music2", "Music3"}) sounds.backgroundMusic.push_back(&audio.clip(track));
    sounds.playMode = MySoundController::PlayMode::Random;
    sounds.musicStart = MySoundController::MusicStart::Immediate;
    return sounds;
}

}  // namespace

ServiceObjects buildServiceObjects(Engine& engine, const ServicesConfig& config) {
    // Braces evaluate left to right, so the ad service is created before the sound controller.
    return {&adService(engine, config), &soundController(engine)};
}
