/*
 * Copies the stored name, avatar and flag onto the page, skipping any part that is not wired.
 */
#include "game/menu/DisplayPlayerProfile.h"

#include "engine/core/Engine.h"
#include "game/menu/PlayerProfileSelection.h"
#include "game/state/Keys.h"

using namespace engine;

void DisplayPlayerProfile::ShowProfile() {
    if (userName) {
        // Markup characters in a name then appear as typed.
        userName->richText = false;
        userName->text = PlayerProfileSelection::shownName(Prefs::getString(keys::name));
    }
    if (!playerPlaying) return;  // the pictures come from the editor
    if (Image* avatar = userProfileImage ? userProfileImage->getComponent<Image>() : nullptr) {
        avatar->sprite = playerPlaying->avatarPicture(Prefs::getInt(keys::CurrentSelectedPlayer));
    }
    if (userFlag) {
        // A negative index means no flag, so it must not reach the flags list.
        int flag = playerPlaying->savedFlag();
        userFlag->setEnabled(flag >= 0);
        if (flag >= 0) userFlag->sprite = playerPlaying->flags[flag];
    }
}
