// The settings dialog of the main menu and its key bindings page.
#include <string>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/ui/ToggleGroup.h"
#include "game/menu/SettingsPage.h"
#include "game/scenes/MainMenuDialogs.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/UiKit.h"
#include "game/state/Keys.h"

using namespace engine;
using namespace ui_kit;

namespace {

// Labels take -800 to -480 on the 1600-wide card. Columns are centred at -230, 170 and 570; a box
// 380 wide leaves 20 between columns and ends at 760, inside the card's edge at 800.
constexpr float kLabelX = -640, kFirstX = -230, kStep = 400;
const Color kTrack = Color::rgb8(60, 70, 84);

void rowLabel(Object& card, const char* name, float y, const char* text) {
    label(card, name, At::Center, {kLabelX, y}, {320, 80}, text, 42, colors::white).alignment = TextAlign::MiddleLeft;
}

// A horizontal slider from 0 to 1, its handle dragged along the track.
Scrollbar& slider(Object& card, const char* name, Vec2 at) {
    Object& track = image(card, name, At::Center, at, {760, 30}, kTrack).object();
    auto& bar = track.addComponent<Scrollbar>();
    bar.direction = ScrollDirection::LeftToRight;
    Object& handle = image(track, "Handle", At::Center, {0, 0}, {48, 70}, colors::gold).object();
    bar.handleRect = handle.getComponent<RectTransform>();
    // The handle's share of the track: 0.06 of 760 is about 46 units.
    bar.setSize(0.06f);
    return bar;
}

// A switch on its own, 380 x 100, its tick shown while on.
Toggle& checkBox(Object& card, std::string name, Vec2 at, const std::string& caption, bool on) {
    Image& face = image(card, std::move(name), At::Center, at, {380, 100}, Color::rgb8(44, 54, 78));
    Image& mark = image(face.object(), "Mark", At::Left, {12, 0}, {44, 44}, colors::white, "tick");
    mark.raycastTarget = false;
    label(face.object(), "Caption", At::Center, {20, 0}, {320, 90}, caption, 38, colors::white);
    auto& toggle = face.object().addComponent<Toggle>();
    toggle.graphic = &mark;
    // The starting state is set without notifying, so building the dialog does not count as a
    // change by the player. The tick is therefore matched by hand at the end.
    toggle.setIsOnWithoutNotify(on);
    toggle.onValueChanged.add([&mark](bool v) { mark.setEnabled(v); });
    mark.setEnabled(on);
    return toggle;
}

// Three choices in a row, one on; picking one calls `pick` with its index.
template <class Pick>
void threeChoices(Object& card, const char* row, float y, const char* const names[3], const char* const captions[3],
                  std::array<Toggle*, 3>& toggles, Pick pick) {
    // The holder draws nothing and carries just the group; the toggles themselves are children of
    // the card and are placed in its coordinates.
    Object& holder = card.createChild(std::string(row) + "Row");
    auto& group = holder.addComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        // The first choice is on when built, whatever is saved. The pointers stored below let the
        // settings page set the toggles later.
        Toggle& t = choice(card, names[i], {kFirstX + kStep * i, y}, captions[i], group, i == 0);
        t.onValueChanged.add([pick, i](bool on) {
            // Moving from one choice to another changes two toggles. The one going off is ignored,
            // so pick runs for the new choice alone.
            if (on) pick(i);
        });
        toggles[static_cast<std::size_t>(i)] = &t;
    }
}

// Builds a table with a row for each action and a column for each binding slot. It also puts the
// KEYS button on the settings card, since that button needs the dialog made here. The component
// that does the work lives on the settings dialog, not on this one.
void buildKeysPage(MainMenuParts& parts, SettingsPage& page, Object& settingsCard) {
    MyUiController& ui = *parts.ui;
    Object& dialog = panel(*parts.overlay, "keysPanel", colors::dim);
    Object& c = card(dialog, {1500, 1000}, "Keys and pad", colors::card);
    const char* slots[kSlotCount] = {"KEY", "SECOND KEY", "PAD"};
    for (int s = 0; s < kSlotCount; ++s) {
        label(c, std::string("Slot") + std::to_string(s), At::Center, {-120.0f + 300 * s, 330}, {280, 60}, slots[s],
              34, colors::gold);
    }
    for (int a = 0; a < kActionCount; ++a) {
        const auto action = static_cast<Action>(a);
        const std::string name(InputBindings::actionName(action));
        // Rows of 80 every 95 units start at 250. Each further action moves the last row down
        // towards the prompt and the buttons at the card's foot, so check the room there when
        // adding one.
        const float y = 250.0f - 95 * a;
        label(c, name + "Label", At::Center, {-520, y}, {340, 80}, name, 40, colors::white).alignment =
            TextAlign::MiddleLeft;
        for (int s = 0; s < kSlotCount; ++s) {
            const auto slot = static_cast<BindingSlot>(s);
            Button& b = button(c, name + std::to_string(s), At::Center, {-120.0f + 300 * s, y}, {270, 80}, "-",
                               Color::rgb8(44, 54, 78), 38);
            // The dash is just a starting text; the page keeps each caption by action and slot so
            // it can write the bound key into it.
            page.bindingCaptions[a][s] = b.object().getComponentInChildren<Text>(true);
            // Action and slot are copied, so each button asks to capture its own cell of the table
            // after the loops have ended.
            b.onClick.add([&page, action, slot] { page.capture(action, slot); });
        }
    }
    page.prompt = &label(c, "Prompt", At::Bottom, {0, 170}, {1400, 70}, "", 34, colors::white);
    button(c, "Defaults", At::Bottom, {-220, 55}, {360, 100}, "DEFAULTS", colors::orange, 44)
        .onClick.add([&page] { page.resetBindings(); });
    button(c, "Close", At::Bottom, {220, 55}, {360, 100}, "DONE", colors::green, 44)
        .onClick.add([&ui, &dialog] { ui.SetFalse(&dialog); });
    button(settingsCard, "Keys", At::Bottom, {-220, 55}, {360, 100}, "KEYS", colors::blue, 44)
        .onClick.add([&ui, &dialog] { ui.SetTrue(&dialog); });
}

}  // namespace

void buildSettingsDialog(MainMenuParts& parts) {
    MyUiController& ui = *parts.ui;
    Object& dialog = panel(*parts.overlay, "settingsPanel", colors::dim);
    Object& c = card(dialog, {1600, 1010}, "Settings", colors::card);
    auto& page = dialog.addComponent<SettingsPage>();

    // Rows follow every 105 units, from 330 for the music to -195 for the graphics. Boxes 100 high
    // leave 5 between rows, so a taller widget would touch its neighbour.
    rowLabel(c, "MusicLabel", 330, "Music");
    page.musicVolume = &slider(c, "MusicVolume", {-10, 330});
    page.musicVolume->onValueChanged.add([&page](float v) { page.setMusicVolume(v); });
    Object& musicRow = c.createChild("MusicRow");
    auto& music = musicRow.addComponent<ToggleGroup>();
    // The slider ends at 370; the two switches take 430 to 580 and 590 to 740 beside it. Their
    // group makes them one on-or-off choice.
    for (auto [name, x, caption, on] : {std::tuple{"MusicOn", 505.0f, "On", true}, {"MusicOff", 665.0f, "Off", false}}) {
        Image& face = image(c, name, At::Center, {x, 330}, {150, 80}, Color::rgb8(44, 54, 78));
        Image& mark = image(face.object(), "Mark", At::Left, {8, 0}, {36, 36}, colors::white, "tick");
        mark.raycastTarget = false;
        label(face.object(), "Caption", At::Center, {18, 0}, {100, 70}, caption, 36, colors::white);
        auto& t = face.object().addComponent<Toggle>();
        t.graphic = &mark;
        t.setGroup(&music);
        // Set before the listener is added and without notifying, so opening the scene does not
        // start or stop the music from here.
        t.setIsOnWithoutNotify(on);
        mark.setEnabled(on);
        const bool turnsOn = on;
        t.onValueChanged.add([&ui, turnsOn](bool v) {
            // Both switches report when the choice changes; acting on the one that went on gives
            // one call to the controller for each change.
            if (v) turnsOn ? ui.MusicOn() : ui.MusicOff();
        });
    }
    rowLabel(c, "EffectsLabel", 225, "Effects");
    page.effectsVolume = &slider(c, "EffectsVolume", {-10, 225});
    page.effectsVolume->onValueChanged.add([&page](float v) { page.setEffectsVolume(v); });

    rowLabel(c, "Controls", 120, "Steering");
    Object& controlsRow = c.createChild("ControlsRow");
    auto& controls = controlsRow.addComponent<ToggleGroup>();
    // A stored 2 means the steering wheel; any other number selects Buttons, so exactly one of the
    // two starts on. The value is read once, while the dialog is built.
    const bool wheel = Prefs::getInt(keys::DRVControls) == 2;
    // The starting choice is passed in before the listener exists, so showing the saved control
    // does not set it again.
    choice(c, "Buttons", {kFirstX, 120}, "Buttons", controls, !wheel).onValueChanged.add([&ui](bool on) {
        if (on) ui.SetArrowControl();
    });
    choice(c, "SteeringWheel", {kFirstX + kStep, 120}, "Steering wheel", controls, wheel)
        .onValueChanged.add([&ui](bool on) {
            if (on) ui.SetSteeringControl();
        });

    static const char* const cameraNames[3] = {"CameraChase", "CameraTopDown", "CameraBonnet"};
    static const char* const cameraCaptions[3] = {"Chase", "Top-down", "Bonnet"};
    rowLabel(c, "CameraLabel", 15, "Camera");
    threeChoices(c, "Camera", 15, cameraNames, cameraCaptions, page.cameraViews,
                 [&page](int i) { page.setCameraView(i); });

    rowLabel(c, "AidsLabel", -90, "Aids");
    const char* aidNames[3] = {"GuideLines", "Sensors", "Beeps"};
    const char* aidCaptions[3] = {"Guide lines", "Sensors", "Beeps"};
    // The aids have no group, so they can be on in any combination. The index is what setAid
    // receives: 0 for guide lines, 1 for sensors, 2 for beeps. The order must stay in step with
    // the settings page.
    for (int i = 0; i < 3; ++i) {
        Toggle& t = checkBox(c, aidNames[i], {kFirstX + kStep * i, -90}, aidCaptions[i], true);
        t.onValueChanged.add([&page, i](bool on) { page.setAid(i, on); });
        page.aids[static_cast<std::size_t>(i)] = &t;
    }

    static const char* const qualityNames[3] = {"QualityLow", "QualityMedium", "QualityHigh"};
    static const char* const qualityCaptions[3] = {"Low", "Medium", "High"};
    rowLabel(c, "GraphicsLabel", -195, "Graphics");
    // The index passed on rises with quality: 0 is low, 1 medium and 2 high.
    threeChoices(c, "Quality", -195, qualityNames, qualityCaptions, page.qualities,
                 [&page](int i) { page.setQuality(i); });

    button(c, "Close", At::Bottom, {220, 55}, {360, 100}, "DONE", colors::green, 44)
        .onClick.add([&ui, &dialog] { ui.SetFalse(&dialog); });
    // Comes after this dialog's panel on the same overlay, so the keys page lies over the settings
    // when both are open.
    buildKeysPage(parts, page, c);
    // The main page copies this pointer into its SETTINGS button, so this dialog has to be built
    // first.
    parts.settingsPanel = &dialog;
}
