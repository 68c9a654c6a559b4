#include "engine/app/HeadlessRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

int runHeadless(Engine& engine, const std::string& scene, int frames) {
    Log::debug("headless run of \"" + scene + "\" for " + std::to_string(frames) + " frames");
    if (!engine.scenes().loadNow(scene)) return 1;
    auto* device = dynamic_cast<HeadlessDevice*>(&engine.device());
    for (int i = 0; i < frames; ++i) {
        engine.frame(kHeadlessFrameSeconds);
        if (device && device->quitRequested) break;
    }
    engine.applicationQuit();
    Log::debug("headless run ended after " + std::to_string(engine.clock().frameCount) +
               " frames in scene \"" + engine.scenes().activeName() + "\"");
    return 0;
}

}  // namespace engine
