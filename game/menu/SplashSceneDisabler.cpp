#include "game/menu/SplashSceneDisabler.h"

#include "engine/core/Engine.h"
#include "game/state/Modes.h"

void SplashSceneDisabler::start() { invoke("SplashOfff", 5); }

// Straight into driving, in the scene of the mode played last (the City's lots after a
// City run, the Classic lot otherwise).
void SplashSceneDisabler::SplashOfff() {
    object().engine().scenes().loadAsync(std::string(modes::sceneOf(modes::selected())));
}

const engine::Operations& SplashSceneDisabler::operations() const {
    static const auto ops =
        engine::Operations::of<SplashSceneDisabler>({{"SplashOfff", &SplashSceneDisabler::SplashOfff}});
    return ops;
}
