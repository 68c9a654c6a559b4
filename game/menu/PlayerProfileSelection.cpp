/*
 * Edits the player's profile on top of the saved preferences. Enabling the page loads the stored
 * avatar, name, gender and flag into the widgets. Picking an avatar changes only currentPlayer and
 * the visible object until SelectedPlayer writes it together with the name and gender, while a
 * picked flag is written at once. After a save the labels are refreshed from the preferences and
 * then onSaved tells the listeners.
 */
#include "game/menu/PlayerProfileSelection.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"
#include "game/state/Keys.h"

using namespace engine;

namespace {

constexpr std::string_view kMale = "Male";
constexpr std::string_view kFemale = "Female";

// Empty text counts as blank too, since all_of is true for an empty range.
bool blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

void setText(Text* label, std::string_view text) {
    if (!label) return;
    label->richText = false;
    label->text = std::string(text);
}

}  // namespace

std::string PlayerProfileSelection::shownName(std::string_view name) {
    // Cutting by code points keeps a multi-byte character whole, which a cut at 16 bytes could
    // split.
    return std::string(utf8::firstCodePoints(name, kNameLimit));
}

void PlayerProfileSelection::onEnable() {
    // A saved index outside the present avatar list, say 5 when there are four, is ignored and
    // currentPlayer keeps its value.
    int saved = Prefs::getInt(keys::CurrentSelectedPlayer, -1);
    if (Prefs::hasKey(keys::CurrentSelectedPlayer) && saved >= 0 && saved < avatarCount())
        currentPlayer = saved;
    SelectPlayerByIndex(currentPlayer);
    if (textType) {
        textType->characterLimit = kNameLimit;
        textType->setText(Prefs::getString(keys::name));
    }
    if (insertName) insertName->object().setActive(false);

    // Both are cleared first so that a profile without a gender shows neither ticked. Setting them
    // without notifying keeps the toggles' listeners from taking this for a user's choice.
    for (Toggle* t : {maleToggle, femaleToggle}) {
        if (t) t->setIsOnWithoutNotify(false);
    }
    if (Prefs::hasKey(keys::gender)) {
        std::string word = Prefs::getString(keys::gender);
        if (word == kMale && maleToggle) maleToggle->setIsOnWithoutNotify(true);
        if (word == kFemale && femaleToggle) femaleToggle->setIsOnWithoutNotify(true);
    }
    if (int flag = savedFlag(); flag >= 0 && displayFlag) displayFlag->sprite = flags[flag];
    showSaved();
}

void PlayerProfileSelection::SelectPlayerByIndex(int index) {
    if (index < 0 || index >= avatarCount()) return;
    currentPlayer = index;
    // Hiding them all first means it does not matter which avatar was visible before.
    for (Object* p : players) {
        if (p) p->setActive(false);
    }
    if (players[index]) players[index]->setActive(true);
}

void PlayerProfileSelection::OnFlagButtonClicked(int flagIndex) {
    if (flagIndex < 0 || flagIndex >= static_cast<int>(flags.size())) return;
    Prefs::setInt(keys::selectedFlag, flagIndex);
    if (displayFlag) displayFlag->sprite = flags[flagIndex];
}

void PlayerProfileSelection::SelectedPlayer() {
    // A missing input field reads as an empty name, so it ends in the hint and nothing is stored.
    const std::string typed = textType ? textType->text() : std::string();
    if (blank(typed)) {
        if (insertName) insertName->object().setActive(true);
        return;
    }
    Log::debug("Saved");
    if (insertName) insertName->object().setActive(false);
    // Male wins if both are ticked. With neither ticked the word stays empty and the gender saved
    // earlier is left as it was.
    std::string_view word = maleToggle && maleToggle->isOn()       ? kMale
                            : femaleToggle && femaleToggle->isOn() ? kFemale
                                                                   : std::string_view();
    // The values of one profile are written as a group.
    Prefs::transaction([&] {
        Prefs::setInt(keys::CurrentSelectedPlayer, currentPlayer);
        Prefs::setString(keys::name, shownName(typed));
        if (!word.empty()) Prefs::setString(keys::gender, word);
    });
    // The labels and the preferences are up to date before any listener runs, so a listener can
    // read the new profile.
    showSaved();
    onSaved.invoke();
}

std::string PlayerProfileSelection::avatarPicture(int index) const {
    if (index < 0 || index >= avatarCount()) index = 0;
    // Catches the empty list: the index has become 0, and 0 >= 0 returns an empty picture before
    // players[0] is touched.
    if (index >= avatarCount() || !players[index]) return {};
    const auto* image = players[index]->getComponent<Image>();
    return image ? image->sprite : std::string();
}

int PlayerProfileSelection::savedFlag() const {
    if (!Prefs::hasKey(keys::selectedFlag)) return -1;
    int flag = Prefs::getInt(keys::selectedFlag);
    // The range is checked here so that callers can index flags with any result that is not
    // negative.
    return flag >= 0 && flag < static_cast<int>(flags.size()) ? flag : -1;
}

void PlayerProfileSelection::showSaved() {
    setText(noName, shownName(Prefs::getString(keys::name)));
    setText(displayGender, Prefs::getString(keys::gender));
}
