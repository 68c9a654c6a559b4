#pragma once
// Keys of the menu scene: Esc (pad B) is the back or close button of whatever is on
// top, Enter (pad A) the main button of the dialog on top (on the daily and
// achievements pages, what is ready to collect; on the profile page, save); a key
// presses only what a tap could reach, so a loading page takes both.
struct MainMenuParts;

void wireMainMenuKeys(MainMenuParts& parts);
