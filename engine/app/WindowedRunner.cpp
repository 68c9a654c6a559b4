#include "engine/app/WindowedRunner.h"

#include <Ogre.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <SDL.h>

#include <cstdio>
#include <ctime>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <iterator>
#include <memory>

#include "engine/app/FrameStats.h"
#include "engine/app/InputAxes.h"
#include "engine/app/PointerRouter.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DpScale.h"
#include "engine/render/SceneView.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlAudioBackend.h"
#include "engine/render/SdlInput.h"
#include "engine/render/ServicesPainter.h"
#include "engine/render/UiPainter.h"
#include "engine/render/WindowContext.h"
#include "engine/render/WindowDevice.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// Shader programs made so far, the generated ones included.
std::size_t shaderPrograms() {
    auto programs = Ogre::HighLevelGpuProgramManager::getSingleton().getResourceIterator();
    return std::size_t(std::distance(programs.begin(), programs.end()));
}

constexpr float kFixedFrame = 1.0f / 60.0f;  // frame length of scripted and screenshot runs

std::string timestampedShot(const std::filesystem::path& dir) {
    char name[64];
    std::time_t now = std::time(nullptr);
    std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", std::localtime(&now));
    return (dir / name).string();
}

bool editingText() {
    Object* selected = EventSystem::currentSelected();
    auto* field = selected ? selected->getComponent<InputField>() : nullptr;
    return field && field->isFocused();
}

// Application pause while the window is minimised or has lost focus.
class PauseTracker {
public:
    void update(Engine& engine, const WindowState& w) {
        bool paused = w.minimized || !w.focused;
        if (paused == paused_) return;
        paused_ = paused;
        Log::debug(paused ? "application paused" : "application resumed");
        engine.applicationPause(paused);
    }

private:
    bool paused_ = false;
};

// The parts of a windowed run, made in order and torn down in reverse before Ogre
// closes (Ogre handles must not outlive Root).
struct Presentation {
    WindowContext window;
    std::unique_ptr<SceneView> view;
    std::unique_ptr<UiPainter> ui;
    std::unique_ptr<ServicesPainter> services;
    std::unique_ptr<SdlInput> input;

    Presentation(Engine& engine, const WindowedRun& run)
        : window({run.width, run.height, run.vsync, run.fullscreen, run.title, run.windowClass,
                  run.icon, (run.dataDir / "ogre.log").string()}) {
        window.initApp();
        view = std::make_unique<SceneView>(window, ViewOptions{run.shadowMapSize, run.contentDir / "textures"});
        ui = std::make_unique<UiPainter>(run.contentDir / "pictures");
        ui->init();
        services = std::make_unique<ServicesPainter>(*ui);
        input = std::make_unique<SdlInput>(engine.input());
        window.addInputListener(input.get());
    }
    ~Presentation() {
        window.removeInputListener(input.get());
        input.reset();
        services.reset();
        ui->release();
        view->release();
        window.closeApp();
    }
};

}  // namespace

int runWindowed(Engine& engine, WindowDevice& device, const WindowedRun& run) {
#if defined(__GLIBC__)
    // glibc raises its mmap threshold to the largest block freed so far (the UI's font
    // atlas at start-up, 8 MB), after which every frame's churn stays in a heap it
    // cannot hand back. Fixed thresholds keep the resident set about 5 MB lower.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
    std::unique_ptr<Presentation> p;
    try {
        p = std::make_unique<Presentation>(engine, run);
    } catch (const Ogre::Exception& e) {
        Log::error("cannot open a window: " + e.getDescription() +
                   "; add --headless to run without one");
        return 1;
    }
    if (auto sound = SdlAudioBackend::open()) AudioSystem::current().setBackend(std::move(sound));
    if (!engine.scenes().loadNow(run.scene)) return 1;

    Ogre::Root& root = *p->window.getRoot();
    Ogre::RenderWindow& rw = *p->window.getRenderWindow();
    const bool fixedStep = run.script || !run.screenshot.empty();
    if (run.script) run.script->hooks().screenshot = [&rw](const std::string& file) { return writeScreenshot(rw, file); };
    FrameStats stats(run.started);
    PauseTracker pause;
    PointerRouter pointer;
    bool ok = true;
    auto last = FrameStats::Clock::now();

    // One pass of the loop, in this order:
    //   1. window events: SDL input into Input (a script's actions instead, when one
    //      plays), the pointer through the overlays (consent form, full-screen ad,
    //      banners) before the game's UI, focus and minimise into application pause and
    //      resume, the window size into the UI's screen and the ad network; F11 toggles
    //      fullscreen
    //   2. the driving axes from the keys and the game controller
    //   3. engine.frame: fixed 120 Hz logic and physics steps with capped catch-up,
    //      then update, routines, lateUpdate, systems and the end of the frame
    //      (order in engine/core/Engine.h)
    //   4. the 3D view mirrors the object tree; the UI's draw list is recorded, then
    //      the overlays of the ad network and the consent service over it
    //   5. one render of the scene and the UI, presented
    //   6. screenshots (F12, a script's, --screenshot) read the finished frame
    for (int frame = 0; run.frames < 0 || frame < run.frames; ++frame) {
        auto frameStart = FrameStats::Clock::now();
        p->window.pollEvents();
        p->window.applyPendingResize();
        const WindowState& ws = p->window.windowState();
        if (ws.closeRequested || root.endRenderingQueued() || device.quitRequested()) break;
        pause.update(engine, ws);
        if (ws.minimized) {  // nothing to show: wait without running the game
            SDL_Delay(16);
            last = FrameStats::Clock::now();
            continue;
        }
        Screen::setSize(int(rw.getWidth()), int(rw.getHeight()));
        PointerRouter::reportScreen(engine);
        PointerRouter::routeKeys(engine);
        if (run.script) {
            if (!run.script->beforeFrame(engine)) break;
        } else {
            p->input->poll(int(rw.getWidth()), int(rw.getHeight()));
            pointer.apply(engine, p->input->pointer(), p->input->pointerHeld());
            if (pointer.captured()) engine.input().setDragAxis(0);
        }
        p->input->setTextInput(editingText());
        applyDrivingAxes(engine.input(), p->input->padSteer(), p->input->padDrive());
        if (engine.input().keyPressed(Key::F11)) p->window.toggleFullscreen();
        bool shotRequested = engine.input().keyPressed(Key::F12);

        float dt = fixedStep ? kFixedFrame : std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        const std::uint64_t scenesBefore = engine.scenes().activations();
        engine.frame(dt);

        p->view->sync(engine);
        p->ui->draw(engine);
        p->services->draw(engine, DpScale::forWindow(int(rw.getWidth()), int(rw.getHeight())));
        auto renderStart = FrameStats::Clock::now();
        root.renderOneFrame(dt);
        if (run.frameStats) {
            stats.frameDone(frameStart, FrameStats::Clock::now() - renderStart,
                            {rw.getStatistics().batchCount, p->view->renderersShown(), p->view->meshDrawCalls()});
            const bool shown = engine.scenes().activations() != scenesBefore, asked = engine.scenes().loadPending();
            if (shown || asked) {
                const std::size_t programs = shaderPrograms();
                if (shown) stats.switchShown(programs);
                if (asked) stats.switchAsked(programs);
            }
        }
        if (shotRequested) writeScreenshot(rw, timestampedShot(run.dataDir));
    }
    if (!run.screenshot.empty()) ok = writeScreenshot(rw, run.screenshot) && ok;
    engine.applicationQuit();
    if (run.frameStats) {
        Log::debug(stats.summary());
        std::printf("%s\n", stats.summary().c_str());  // asked for: shown at any console level
    }
    if (run.script && run.script->failed()) ok = false;
    return ok ? 0 : 1;
}

}  // namespace engine
