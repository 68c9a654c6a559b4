/*
 * Builds the page where a player picks an avatar, a name, a gender and a flag, and wires the
 * widgets to one PlayerProfileSelection component. The three pickers fill the editor's lists and
 * pointers, and their buttons pass it plain indexes, so the order in which pictures are added is
 * what gives an index its meaning. The name picker must run before the save wiring, which uses the
 * input field it creates. At the end the editor and the page are left in parts for the main page's
 * profile card.
 */
#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "game/menu/PlayerProfileSelection.h"
#include "game/scenes/MainMenuMetaPages.h"
#include "game/scenes/MainMenuPages.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/UiKit.h"

using namespace engine;
using namespace ui_kit;

namespace {

// Pictures are looked up as avatar_0 to avatar_5, so raising this count needs a picture for each
// new number.
constexpr int kAvatars = 6;
// A code's position is the index the editor receives for that flag, and the code is also part of
// the picture's name. Reordering the list changes which flag an index means.
const char* const kFlagCodes[] = {"fr", "de", "it", "ie", "nl", "pl",
                                  "ua", "se", "ch", "jp", "ng", "co"};
const Color kFrame = Color::rgb8(26, 36, 58);
const Color kField = Color::rgb8(240, 243, 248);
const Color kTyped = Color::rgb8(27, 32, 48);
const Color kHint = Color::rgb8(230, 80, 70);
const Color kDim{1, 1, 1, 0.7f};

void avatarPicker(Object& page, PlayerProfileSelection& editor) {
    Object& frame = image(page, "Avatars", At::Center, {-420, 170}, {400, 400}, kFrame).object();
    for (int i = 0; i < kAvatars; ++i) {
        Image& avatar = image(frame, "Avatar" + std::to_string(i), At::Center, {}, {360, 360},
                              colors::white, "avatar_" + std::to_string(i));
        avatar.raycastTarget = false;
        // All avatars lie in the same spot, so just one may be active; the first is shown to begin
        // with.
        avatar.object().setActive(i == 0);
        editor.players.push_back(&avatar.object());
    }
    auto step = [&editor](int by) {  // round the six, both ways
        // The count is added before the remainder because C++ keeps the sign of a negative one.
        // From 0 a step back gives (0 - 1 + 6) % 6 = 5, where -1 % 6 would stay -1; from 5 a step
        // on gives 12 % 6 = 0.
        editor.SelectPlayerByIndex((editor.currentPlayer + by + kAvatars) % kAvatars);
    };
    button(page, "Previous", At::Center, {-700, 170}, {110, 110}, "<", colors::grey, 60)
        .onClick.add([step] { step(-1); });
    button(page, "Next", At::Center, {-140, 170}, {110, 110}, ">", colors::grey, 60)
        .onClick.add([step] { step(1); });
}

void nameAndGender(Object& page, PlayerProfileSelection& editor) {
    // The field fits sixteen of the widest letters.
    label(page, "NameLabel", At::Center, {-420, -70}, {680, 60}, "YOUR NAME", 36, kDim);
    Image& face = image(page, "Name", At::Center, {-420, -140}, {680, 96}, kField);
    Text& typed = label(face.object(), "Text", At::Center, {0, 0}, {630, 90}, "", 38, kTyped);
    typed.alignment = TextAlign::MiddleLeft;
    Text& placeholder = label(face.object(), "Placeholder", At::Center, {0, 0}, {630, 90},
                              "Type your name", 38, Color::rgb8(140, 148, 166));
    placeholder.alignment = TextAlign::MiddleLeft;
    auto& field = face.object().addComponent<InputField>();
    field.textComponent = &typed;
    field.placeholder = &placeholder;
    editor.textType = &field;  // the editor sets its length limit

    // The editor's insertName is an Image, so the hint is a fully transparent one with the words
    // as its child; switching the object shows or hides both.
    Object& hint =
        image(page, "insertName", At::Center, {-420, -222}, {620, 56}, {0, 0, 0, 0}).object();
    label(hint, "Text", At::Center, {}, {620, 56}, "Type a name first, then save.", 34, kHint);
    hint.getComponent<Image>()->raycastTarget = false;
    hint.setActive(false);
    editor.insertName = hint.getComponent<Image>();

    Object& gender = rect(page, "Gender", At::Center, {-420, -320}, {800, 100});
    auto& group = gender.addComponent<ToggleGroup>();
    // Both toggles start off, so no gender is chosen on the player's behalf; the shared group
    // links the two.
    editor.maleToggle = &choice(gender, "Male", {-200, 0}, "Male", group, false);
    editor.femaleToggle = &choice(gender, "Female", {200, 0}, "Female", group, false);
}

void flagPicker(Object& page, PlayerProfileSelection& editor) {
    label(page, "FlagLabel", At::Center, {480, 350}, {700, 60}, "YOUR FLAG", 36, kDim);
    editor.displayFlag =
        &image(page, "displayFlag", At::Center, {480, 235}, {240, 160}, colors::white, "flag_none");
    editor.displayFlag->raycastTarget = false;
    Object& grid = rect(page, "Flags", At::Center, {480, -70}, {700, 380});
    const Vec2 size{150, 100}, gap{24, 24};
    int i = 0;
    for (const char* code : kFlagCodes) {
        // Columns are centred by the 1.5 and rows count down from 1 with whole-number division.
        // Flag 6 is in column 2, row 1: x = 0.5 * 174 = 87, y = 0 * 124 = 0. Twelve flags fill
        // three rows of four; a thirteenth would start a row at -248, outside the grid's 380 units
        // of height.
        Vec2 at{(i % 4 - 1.5f) * (size.x + gap.x), (1 - i / 4) * (size.y + gap.y)};
        std::string picture = std::string("flag_") + code;
        Button& b = button(grid, code, At::Center, at, size, "", kFrame);
        image(b.object(), "Picture", At::Center, {}, size - Vec2{12, 12}, colors::white, picture)
            .raycastTarget = false;
        b.onClick.add([&editor, i] { editor.OnFlagButtonClicked(i); });
        // Added in the same order as the buttons, so entry i is the picture on the button that
        // reports i.
        editor.flags.push_back(picture);
        ++i;
    }
}

}  // namespace

void buildProfilePage(MainMenuParts& parts) {
    Object& page = panel(*parts.canvas, "profilePanel", colors::page);
    label(page, "Title", At::Top, {0, -50}, {1200, 110}, "PROFILE", 84, colors::gold);
    backToMainPageButton(parts, page);
    auto& editor = page.addComponent<PlayerProfileSelection>();
    avatarPicker(page, editor);
    nameAndGender(page, editor);
    flagPicker(page, editor);

    Button& save =
        button(page, "Save", At::Bottom, {480, 60}, {400, 110}, "SAVE", colors::green, 48);
    save.onClick.add([&editor] { editor.SelectedPlayer(); });
    // Enter goes through the button's click and not straight to the editor, so both ways of saving
    // run the same listeners.
    editor.textType->onEndEdit.add(
        [&save](const std::string&) { save.click(); });  // Enter in the name saves
    // The name is aligned right in the left 440 units and the gender left in the right 220, so the
    // two meet across a gap of 40 and read as one line.
    Object& saved = rect(page, "Saved", At::Bottom, {480, 190}, {700, 60});
    editor.noName = &label(saved, "noName", At::Left, {0, 0}, {440, 60}, "", 34, colors::white);
    editor.noName->alignment = TextAlign::MiddleRight;
    editor.displayGender =
        &label(saved, "displayGender", At::Right, {0, 0}, {220, 60}, "", 34, kDim);
    editor.displayGender->alignment = TextAlign::MiddleLeft;
    parts.profileEditor = &editor;
    parts.profilePanel = &page;
}
