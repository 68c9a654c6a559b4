/*
 * Steps one scene through fixed-length frames without a window, taking its input from an optional
 * script.
 */
#include "engine/app/HeadlessRunner.h"

#include "engine/app/InputAxes.h"
#include "engine/app/PointerRouter.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

int runHeadless(Engine& engine, const std::string& scene, int frames, ScriptPlayer* script) {
    Log::debug("headless run of \"" + scene + "\"" +
               (frames >= 0 ? " for " + std::to_string(frames) + " frames" : std::string()));
    if (!engine.scenes().loadNow(scene)) return 1;
    // Null on another kind of device, where only the frame limit or the script ends the loop.
    auto* device = dynamic_cast<HeadlessDevice*>(&engine.device());
    for (int i = 0; frames < 0 || i < frames; ++i) {
        PointerRouter::reportScreen(engine);
        PointerRouter::routeKeys(engine);
        // Runs before the axes are worked out, so input the script changes counts in the same
        // frame; once it returns false, no further frame runs.
        if (script && !script->beforeFrame(engine)) break;
        applyDrivingAxes(engine.input());
        engine.frame(kHeadlessFrameSeconds);
        if (device && device->quitRequested) break;
    }
    engine.applicationQuit();
    Log::debug("headless run ended after " + std::to_string(engine.clock().frameCount) +
               " frames in scene \"" + engine.scenes().activeName() + "\"");
    return script && script->failed() ? 1 : 0;
}

}  // namespace engine
