#pragma once
// The dialogs and loading pages that lie over the menu's pages: settings, rate us,
// exit, the loading page shown on entry and the loading panel of the level screens.
struct MainMenuParts;

void buildSettingsDialog(MainMenuParts& parts);
void buildRateUsDialog(MainMenuParts& parts);
void buildExitDialog(MainMenuParts& parts);
void buildLoadingPages(MainMenuParts& parts);
