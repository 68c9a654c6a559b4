/*
 * Plays the game unattended: a system that, each frame, follows the current driving run from start
 * to result and on to the next. It presses the start button, lets a RouteDriver drive the level's
 * route, then presses next after a win or again after a loss. A change of run id resets everything
 * to Starting. Ads are closed along the way, and the phases that press buttons wait until none is
 * on screen.
 */
#include "game/autopilot/WindowAutopilot.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"
#include "game/autopilot/RouteDriver.h"
#include "game/autopilot/RunLevels.h"
#include "game/gameplay/DrivingRun.h"
#include "game/gameplay/MyClassicModeGameManager.h"

namespace autopilot {

namespace {

class AutopilotSystem : public engine::System {
public:
    explicit AutopilotSystem(engine::Engine& engine) : engine_(engine) {}

    void frameStep(float) override {
        // Unscaled time keeps the waits and the closing of ads going when the game's clock is
        // stopped; the driver below gets the scaled time.
        const float dt = engine_.clock().unscaledDeltaTime;
        // A new run is told by its id: a reloaded scene's manager may reuse the
        // address of the last one.
        DrivingRun* run = DrivingRun::ofStoredMode();
        const std::uint64_t id = run ? run->runId() : 0;
        // Also true when the run disappears: the id becomes 0, begin stores null and the next line
        // returns.
        if (id != runId_) begin(run, id);
        if (!run_) return;
        closeAds(dt);
        timer_ += dt;
        switch (phase_) {
            case Phase::Starting:
                if (timer_ > 1.5f && !adOnScreen()) startDriving();
                break;
            case Phase::Driving:
                if (driver_ && run_->carHeld())
                    driver_->wait();  // a cut-scene or the pause menu
                else if (driver_)
                    driver_->step(engine_.clock().deltaTime);
                // The run decides the result, not the driver: once the route has ended, step only
                // holds the axes at zero until the run is won or lost.
                if (run_->phase() == DrivingRun::Phase::Won) {
                    finish(Phase::Won);
                } else if (run_->phase() == DrivingRun::Phase::Lost) {
                    finish(Phase::Lost);
                }
                break;
            case Phase::Won:
                if (timer_ > 4 && !adOnScreen()) leave(&DrivingRun::playNext);
                break;
            case Phase::Lost:
                if (timer_ > 3 && !adOnScreen()) leave(&DrivingRun::playAgain);
                break;
            case Phase::Leaving: break;  // the scene reloads; a new manager begins again
        }
    }

private:
    enum class Phase { Starting, Driving, Won, Lost, Leaving };

    // Presses the panel's button once; the load takes a few frames.
    void leave(void (DrivingRun::*button)()) {
        // Set before the button is pressed, so later frames fall into the idle case and do not
        // press it again.
        phase_ = Phase::Leaving;
        (run_->*button)();
    }

    void begin(DrivingRun* run, std::uint64_t id) {
        run_ = run;
        runId_ = id;
        // The old driver holds a reference to the last run's car, so it must not be used in the
        // new run.
        driver_.reset();
        phase_ = Phase::Starting;
        timer_ = 0;
        engine_.input().setProgramDriven(false);
    }

    void startDriving() {
        if (auto* classic = dynamic_cast<MyClassicModeGameManager*>(run_); classic && classic->PrivacyPanel) {
            classic->PrivacyPanel->setActive(false);
        }
        if (run_->startKillEngineBtn) {
            if (auto* start = run_->startKillEngineBtn->getComponent<engine::Button>()) start->click();
        }
        std::vector<Leg> legs = routeOf(*run_);
        engine::CarController* controller = run_->currentController();
        if (legs.empty() || !controller) return;
        // Made from the run's current controller, after the start button has been clicked. From
        // here the axes are set by the program until finish or begin gives them back.
        driver_ = std::make_unique<RouteDriver>(std::move(legs), *controller, engine_.input());
        engine_.input().setProgramDriven(true);
        phase_ = Phase::Driving;
        timer_ = 0;
        engine::Log::debug("autopilot: driving level " + std::to_string(run_->levelIndex() + 1));
    }

    void finish(Phase phase) {
        engine::Log::debug(std::string("autopilot: level ") + std::to_string(run_->levelIndex() + 1) +
                           (phase == Phase::Won ? " won" : " lost"));
        // The axes are zeroed before program control ends, so the last pedal and steering values
        // do not linger.
        engine_.input().setAxis("Horizontal", 0);
        engine_.input().setAxis("Vertical", 0);
        engine_.input().setProgramDriven(false);
        phase_ = phase;
        timer_ = 0;
    }

    bool adOnScreen() const { return engine::AdNetwork::of(engine_).presentation() != nullptr; }

    // A sample ad is left on screen for two seconds, then closed as a player would.
    void closeAds(float dt) {
        if (!adOnScreen()) {
            // Counting restarts in a frame without an ad, so the next one gets its full two
            // seconds.
            adTimer_ = 0;
            return;
        }
        adTimer_ += dt;
        if (adTimer_ > 2) engine::AdNetwork::of(engine_).pressClose();
    }

    engine::Engine& engine_;
    // Not owned. frameStep compares ids before using it, so a pointer from an earlier run is
    // replaced first.
    DrivingRun* run_ = nullptr;
    std::uint64_t runId_ = 0;
    std::unique_ptr<RouteDriver> driver_;
    Phase phase_ = Phase::Starting;
    float timer_ = 0;
    float adTimer_ = 0;
};

}  // namespace

void installWindowAutopilot(engine::Engine& engine) {
    // A second call finds the system in place and adds nothing, so no two autopilots work the same
    // input.
    if (!engine.system<AutopilotSystem>()) engine.addSystem<AutopilotSystem>(engine);
}

}  // namespace autopilot
