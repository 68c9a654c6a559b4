#include "game/scenes/MainMenuLevelScreens.h"

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/menu/HybridModeLevelManager.h"
#include "game/menu/LevelStars.h"
#include "game/menu/MyCityModeLevelSelection.h"
#include "game/menu/MyClassicModeLevelManager.h"
#include "game/scenes/MainMenuPages.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/UiKit.h"
#include "game/state/Modes.h"

using namespace engine;
using namespace ui_kit;

namespace {

const Color kLevel = Color::rgb8(46, 120, 210);
const Color kLocked = Color::rgb8(22, 30, 48);
const Color kLockedNumber{1, 1, 1, 0.6f};

struct Grid {
    Object* panel = nullptr;
    std::vector<Object*> locks;     // lock i sits on level i + 1
    std::vector<Object*> watchAds;  // on the lock of the same index
    std::vector<Animator*> pulses;  // one per level, disabled
    std::vector<std::array<Image*, 3>> stars;  // along each tile's foot, under its lock
};

std::shared_ptr<const AnimatorController> pulseController() {
    static const auto controller = [] {
        auto clip = std::make_shared<AnimationClip>("Pulse");
        clip->looping().scale("", {{0, Vec3::one()}, {0.45f, {1.06f, 1.06f, 1}}, {0.9f, Vec3::one()}});
        auto c = std::make_shared<AnimatorController>();
        c->state("Pulse", clip);
        return c;
    }();
    return controller;
}

// A locked level's face: a small padlock with the level's number right after it, in
// the upper half so the watch-ad button (shown on one lock at a time) fits under both.
void lockedFace(Object& lock, int number) {
    image(lock, "Padlock", At::Center, {-32, 28}, {44, 44}, colors::white, "lock").raycastTarget = false;
    label(lock, "Number", At::Center, {33, 28}, {70, 60}, std::to_string(number), 50, kLockedNumber).alignment =
        TextAlign::MiddleLeft;
}

Grid levelGrid(Object& panelObject, int count, int columns, bool pulses, const std::function<void(int)>& pick,
               const std::function<void()>& watchAd) {
    Grid g;
    const Vec2 size{240, 140}, gap{30, 24};
    int rows = (count + columns - 1) / columns;
    float left = -(columns - 1) * (size.x + gap.x) / 2;
    float top = (rows - 1) * (size.y + gap.y) / 2 - 60;
    for (int i = 0; i < count; ++i) {
        Vec2 at{left + (i % columns) * (size.x + gap.x), top - (i / columns) * (size.y + gap.y)};
        Button& b = button(panelObject, "Level" + std::to_string(i + 1), At::Center, at, size, std::to_string(i + 1),
                           kLevel, 60);
        b.onClick.add([pick, i] { pick(i); });
        std::array<Image*, 3> tileStars{};
        for (int k = 0; k < 3; ++k) {
            tileStars[static_cast<std::size_t>(k)] =
                &image(b.object(), "Star" + std::to_string(k + 1), At::Bottom, {-40.0f + 40 * k, 6}, {34, 34},
                       colors::white, "star");
            tileStars[static_cast<std::size_t>(k)]->raycastTarget = false;
        }
        g.stars.push_back(tileStars);
        if (pulses) {
            auto& a = b.object().addComponent<Animator>();
            a.controller = pulseController();
            a.setEnabled(false);
            g.pulses.push_back(&a);
        }
        if (i == 0) continue;  // the first level is always open
        Object& lock = image(b.object(), "Lock", At::Center, {}, size, kLocked).object();
        lockedFace(lock, i + 1);
        // 32 units: a caption of about 21 pixels in a 1280 x 720 window.
        Button& ad = button(lock, "WatchAd", At::Bottom, {0, 8}, {224, 56}, "UNLOCK (AD)",
                            colors::orange, 32);
        ad.onClick.add(watchAd);
        g.locks.push_back(&lock);
        g.watchAds.push_back(&ad.object());
    }
    return g;
}

template <class Screen>
constexpr bool kPulses = requires(Screen s) { s.levelAnimators; };

// A level screen on its own panel: title, note, the grid and the screen component
// wired to the shared loading panel. `pick` is what a level button does.
template <class Screen>
Screen& levelScreen(MainMenuParts& parts, int mode, const char* name, const char* title, const std::string& note,
                    int count, int columns, std::function<void(Screen&, int)> pick) {
    Object& p = panel(*parts.canvas, name, colors::page);
    label(p, "Title", At::Top, {0, -50}, {1200, 110}, title, 84, colors::gold);
    if (!note.empty()) label(p, "Note", At::Top, {0, -150}, {1700, 60}, note, 36, colors::white);
    auto& screen = p.addComponent<Screen>();
    Grid g = levelGrid(
        p, count, columns, kPulses<Screen>, [&screen, pick](int i) { pick(screen, i); },
        [&screen] { screen.UnlockLevel(); });
    screen.loadingPanel = parts.levelLoadingPanel;
    screen.loadingFillImage = parts.levelLoadingBar;
    screen.levelLocks = g.locks;
    screen.watchAdLevel = g.watchAds;
    if constexpr (kPulses<Screen>) screen.levelAnimators = g.pulses;
    auto& shownStars = p.addComponent<LevelStars>();
    shownStars.mode = mode;
    shownStars.tiles = g.stars;
    return screen;
}

}  // namespace

void buildLevelScreens(MainMenuParts& parts) {
    MyUiController& ui = *parts.ui;
    auto backToModes = [&ui] { ui.EnableMenu(ui.modeSelectionPanel); };

    auto& classic = levelScreen<MyClassicModeLevelManager>(
        parts, modes::Classic, "ClassiclevelSelectionPanel", "CLASSIC", "", 30, 6,
        [](MyClassicModeLevelManager& s, int i) { s.SelectedLevel(i); });
    backButton(classic.object(), backToModes);
    ui.ClassiclevelSelectionPanel = &classic.object();

    auto& city = levelScreen<MyCityModeLevelSelection>(
        parts, modes::City, "CitylevelSelectionPanel", "CITY", "", 20, 5,
        [](MyCityModeLevelSelection& s, int i) { s.SelectedLevelForCityParking(i); });
    backButton(city.object(), backToModes);
    ui.CitylevelSelectionPanel = &city.object();

    // The story's thirty chapters are driven on the Classic lots (the level of the same
    // number), each against the clock.
    auto& story = levelScreen<HybridModeLevelManager>(
        parts, modes::Hybrid, "storyModeLevelSelectionPanel", "STORY",
        "Each chapter is driven on the Classic lot of its number, against the clock.", 30, 6,
        [](HybridModeLevelManager& s, int i) { s.SelectedLevel(i); });
    // Leaving by the menu's page switch would leave this screen open underneath.
    backButton(story.object(), [&ui, &story] {
        story.object().setActive(false);
        ui.EnableMenu(ui.modeSelectionPanel);
    });
    ui.storyModeLevelSelectionPanel = &story.object();
}
