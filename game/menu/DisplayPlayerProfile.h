#pragma once
// The saved profile on the menu's main page: the avatar's picture, the name (plain
// text) and the flag, when one is chosen. It shows them whenever its page shows, and
// again when the editor saves (ShowProfile). Out-of-range stored indexes show avatar 0
// and no flag.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PlayerProfileSelection;

class DisplayPlayerProfile : public engine::Component {
public:
    engine::Object* userProfileImage = nullptr;  // holds the Image that shows the avatar
    engine::Text* userName = nullptr;
    PlayerProfileSelection* playerPlaying = nullptr;  // whose avatars and flags are shown
    engine::Image* userFlag = nullptr;                // hidden while no flag is chosen

    void onEnable() override { ShowProfile(); }
    void ShowProfile();
};
