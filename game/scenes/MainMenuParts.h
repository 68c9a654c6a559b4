#pragma once
// What the builders of the menu scene hand each other: the canvas, the controller
// whose fields they fill, and the pieces one page needs from another.
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Image.h"
#include "game/content/CarData.h"
#include "game/menu/MyUiController.h"

class MyCameraTouchRotate;
class MySoundController;
class PlayerProfileSelection;

struct MainMenuParts {
    engine::Object* canvas = nullptr;   // the pages
    engine::Object* overlay = nullptr;  // dialogs and loading pages, drawn over the pages
    MyUiController* ui = nullptr;
    MySoundController* sound = nullptr;
    const std::vector<content::CarData>* cars = nullptr;
    // Filled by the showroom stage: one display model per car, its paint material,
    // and the turntable that drags turn.
    std::vector<engine::Object*> carModels;
    std::vector<engine::MaterialRef> carPaints;
    MyCameraTouchRotate* turntable = nullptr;
    engine::Object* settingsPanel = nullptr;
    // Whether the game has its City scene; until it has, City picks open this dialog.
    // The loading panel the level screens share, and its bar.
    engine::Object* levelLoadingPanel = nullptr;
    engine::Image* levelLoadingBar = nullptr;
    // The pages the main page opens besides the showroom, and the profile editor whose
    // avatars and flags the main page's profile card shows.
    engine::Object* dailyRewardPanel = nullptr;
    engine::Object* achievementsPanel = nullptr;
    engine::Object* profilePanel = nullptr;
    PlayerProfileSelection* profileEditor = nullptr;
};
