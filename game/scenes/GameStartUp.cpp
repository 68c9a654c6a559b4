/*
 * Runs the start-up steps in order, scenes first, so that a data file that throws there stops the
 * start before a web page is allowed or the start balance granted.
 */
#include "game/scenes/GameStartUp.h"

#include "engine/core/Engine.h"
#include "game/ads/ServicesConfig.h"
#include "game/scenes/ContentDirectory.h"
#include "game/scenes/GameScenes.h"
#include "game/state/StartBalance.h"

void startUpGame(engine::Engine& engine) {
    registerGameScenes(engine);
    const ServicesConfig config = loadServicesConfig(contentDirectory() + "/config.json");
    for (const std::string* url :
         {&config.rateUsUrl, &config.moreGamesUrl, &config.privacyPolicyUrl}) {
        engine.device().allowUrl(*url);
    }
    start_balance::grant();
}
