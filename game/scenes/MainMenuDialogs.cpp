/*
 * Builds the rate, exit and message dialogs and the two loading pages, all as panels on the
 * overlay. parts.ui and parts.overlay must be set beforehand, and each builder except the message
 * one stores its panels in the controller. The rate and exit handlers read that field when
 * clicked, so their buttons can be wired before it is filled. Panel and button names form the
 * paths the menu keys search for, so a rename here must be made there too.
 */
#include "game/scenes/MainMenuDialogs.h"

#include "engine/core/Engine.h"
#include "game/menu/LevelLoadingBar.h"
#include "game/menu/MyTextFillBarLoading.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/UiKit.h"

using namespace engine;
using namespace ui_kit;

namespace {

const Color kBarBack = Color::rgb8(60, 70, 84);

// Puts an empty bar over a backing of the same place and size. The backing is made first so that
// the fill, made after it, is drawn on top. The caller gets only the fill, whose amount starts at
// 0.
Image& fillBar(Object& parent, Vec2 offset, Vec2 size, Color color) {
    image(parent, "BarBack", At::Center, offset, size, kBarBack);
    Image& fill = image(parent, "Bar", At::Center, offset, size, color);
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.setFillAmount(0);
    return fill;
}

}  // namespace

void buildRateUsDialog(MainMenuParts& parts) {
    MyUiController& ui = *parts.ui;
    Object& dialog = panel(*parts.overlay, "rateUsPanel", colors::dim);
    Object& c = card(dialog, {1000, 600}, "Enjoying Bayline?", colors::card);
    for (int i = 0; i < 5; ++i) {
        // Five stars 120 apart centre on the card: x goes from -240 to 240.
        image(c, "Star" + std::to_string(i), At::Center, {-240.0f + 120 * i, 40}, {100, 100}, colors::white, "star");
    }
    button(c, "Later", At::Bottom, {-220, 60}, {360, 100}, "LATER", colors::grey, 42)
        .onClick.add([&ui] { ui.SetFalse(ui.rateUsPanel); });
    button(c, "RateNow", At::Bottom, {220, 60}, {360, 100}, "RATE NOW", colors::orange, 42).onClick.add([&ui] {
        ui.RateUs();
        ui.SetFalse(ui.rateUsPanel);
    });
    ui.rateUsPanel = &dialog;
}

void buildExitDialog(MainMenuParts& parts) {
    MyUiController& ui = *parts.ui;
    Object& dialog = panel(*parts.overlay, "exitPanel", colors::dim);
    Object& c = card(dialog, {1000, 520}, "Leave Bayline?", colors::card);
    label(c, "Body", At::Center, {0, 20}, {900, 90}, "Your coins and cars are saved.", 40, colors::white);
    button(c, "No", At::Bottom, {-220, 60}, {360, 100}, "STAY", colors::green, 44)
        .onClick.add([&ui] { ui.SetFalse(ui.exitPanel); });
    button(c, "Yes", At::Bottom, {220, 60}, {360, 100}, "EXIT", colors::red, 44)
        .onClick.add([&ui] { ui.exitGameYesBtn(); });
    ui.exitPanel = &dialog;
}

// The panel is not stored in the controller, so the returned reference is the caller's handle for
// opening it. The OK handler captures dialog by reference, which refers to the panel itself and
// not to a local, so it stays valid after this returns.
Object& buildMessageDialog(MainMenuParts& parts, const std::string& name, const std::string& title,
                           const std::string& body) {
    MyUiController& ui = *parts.ui;
    Object& dialog = panel(*parts.overlay, name, colors::dim);
    Object& c = card(dialog, {1100, 520}, title, colors::card);
    label(c, "Body", At::Center, {0, 20}, {1000, 140}, body, 40, colors::white);
    button(c, "Ok", At::Bottom, {0, 60}, {320, 100}, "OK", colors::green, 44)
        .onClick.add([&ui, &dialog] { ui.SetFalse(&dialog); });
    return dialog;
}

void buildLoadingPages(MainMenuParts& parts) {
    // Shown on every entry to the menu; it fills in two seconds and hides itself.
    Object& assets = panel(*parts.overlay, "loadingGameAssetPanel", Color::rgb8(12, 18, 28));
    label(assets, "Title", At::Center, {0, 140}, {1200, 160}, "BAYLINE", 140, colors::gold);
    auto& timed = assets.addComponent<MyTextFillBarLoading>();
    timed.fill_bar = &fillBar(assets, {0, -40}, {900, 44}, colors::gold);
    timed.prctage_txt = &label(assets, "Percent", At::Center, {0, -120}, {400, 80}, "0%", 44, colors::white);
    timed.Value = 0.5f;
    timed.waitTime = 1.0f;
    parts.ui->loadingGameAssetPanel = &assets;

    Object& level = panel(*parts.overlay, "LevelLoadingPanel", Color::rgb8(12, 18, 28));
    label(level, "Title", At::Center, {0, 120}, {1200, 120}, "Getting the lot ready...", 72, colors::white);
    parts.levelLoadingBar = &fillBar(level, {0, -30}, {900, 44}, colors::green);
    // The component and parts.levelLoadingBar share one fill image, just as
    // parts.levelLoadingPanel and ui->Loading share one panel, so a change through either shows in
    // both.
    level.addComponent<LevelLoadingBar>().bar = parts.levelLoadingBar;
    parts.levelLoadingPanel = &level;
    parts.ui->Loading = &level;
}
