#pragma once
// The pages the main page opens for what a player collects between drives: the daily
// reward, the achievements and the player profile. Each is a full page with a BACK
// button to the main page; they are built before the main page, whose buttons open them.
struct MainMenuParts;

void buildDailyRewardPage(MainMenuParts& parts);
void buildAchievementsPage(MainMenuParts& parts);
void buildProfilePage(MainMenuParts& parts);
