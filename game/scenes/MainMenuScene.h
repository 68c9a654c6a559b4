#pragma once
// The menu scene "MainMenu": the privacy notice, the main page, settings and dialogs,
// the showroom on its turntable, the mode page, the three level screens, the daily
// reward, achievements and profile pages and the loading pages, with the main menu
// controller wired to all of them.
#include <vector>

#include "game/ads/ServicesConfig.h"
#include "game/content/CarData.h"

namespace engine {
class Engine;
}

void buildMainMenuScene(engine::Engine& engine, const ServicesConfig& config,
                        const std::vector<content::CarData>& cars);

// Registers the scene; reads and checks the configuration and the cars first, so a
// broken data file stops the game before anything starts (content::ContentError).
void registerMainMenuScene(engine::Engine& engine);
