#pragma once
// The profile editor: an avatar (one of `players` shown at a time), a typed name, male
// or female, and a country flag. It opens on the saved profile. Saving needs a name
// that is not blank and stores the avatar, the name and, when one is ticked, the
// gender; a flag is stored as soon as it is picked. A name is plain text (never read
// as markup) of at most kNameLimit characters.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

class PlayerProfileSelection : public engine::Component {
public:
    static constexpr int kNameLimit = 16;

    std::vector<engine::Object*> players;  // each with an Image showing its avatar
    int currentPlayer = 0;
    std::vector<std::string> flags;  // flag pictures, in the order of the flag buttons
    engine::Image* displayFlag = nullptr;
    engine::InputField* textType = nullptr;
    engine::Text* noName = nullptr;
    engine::Text* displayGender = nullptr;
    engine::Image* insertName = nullptr;  // the hint shown when saving without a name
    engine::Toggle* maleToggle = nullptr;
    engine::Toggle* femaleToggle = nullptr;
    engine::UiEvent<> onSaved;  // after each save, for the displays of the profile

    void onEnable() override;

    void SelectPlayerByIndex(int index);
    void OnFlagButtonClicked(int flagIndex);
    void SelectedPlayer();

    int avatarCount() const { return static_cast<int>(players.size()); }
    // The picture of avatar `index`; avatar 0's when `index` is out of range.
    std::string avatarPicture(int index) const;
    // The saved flag's index, or -1 when none (or one out of range) is saved.
    int savedFlag() const;
    // A name as it is shown: cut to kNameLimit characters.
    static std::string shownName(std::string_view name);

private:
    void showSaved();
};
