#pragma once
// The dialogs and loading pages that lie over the menu's pages: settings, rate us,
// exit, the loading page shown on entry and the loading panel of the
// level screens, and plain messages with an OK button.
#include <string>

namespace engine {
class Object;
}
struct MainMenuParts;

void buildSettingsDialog(MainMenuParts& parts);
void buildRateUsDialog(MainMenuParts& parts);
void buildExitDialog(MainMenuParts& parts);
void buildLoadingPages(MainMenuParts& parts);
// A message over the menu: a title, a body of up to three lines and OK, which closes it.
// Starts closed.
engine::Object& buildMessageDialog(MainMenuParts& parts, const std::string& name,
                                   const std::string& title, const std::string& body);
