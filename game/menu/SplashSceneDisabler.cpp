#include "game/menu/SplashSceneDisabler.h"

#include "engine/core/Engine.h"
#include "game/state/Modes.h"

void SplashSceneDisabler::start() { invoke("SplashOfff", 5); }

void SplashSceneDisabler::SplashOfff() {
    object().engine().scenes().loadAsync(std::string(modes::ClassicScene));
}

const engine::Operations& SplashSceneDisabler::operations() const {
    static const auto ops =
        engine::Operations::of<SplashSceneDisabler>({{"SplashOfff", &SplashSceneDisabler::SplashOfff}});
    return ops;
}
