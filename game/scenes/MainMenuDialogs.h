#pragma once
// The dialogs and loading pages that lie over the menu's pages: settings, rate us,
// exit, City coming soon, the loading page shown on entry and the loading panel of the
// level screens.
struct MainMenuParts;

void buildSettingsDialog(MainMenuParts& parts);
void buildRateUsDialog(MainMenuParts& parts);
void buildExitDialog(MainMenuParts& parts);
void buildCityComingSoonDialog(MainMenuParts& parts);
void buildLoadingPages(MainMenuParts& parts);
