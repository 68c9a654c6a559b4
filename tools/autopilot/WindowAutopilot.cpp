/*
 * Plays the Classic levels in the running game by adding a system that acts once per frame. The
 * system watches for the current game manager and starts afresh whenever that pointer changes,
 * which is how it carries on across scene reloads. For each level it waits briefly, starts the
 * engine, lets a RouteDriver steer, and reacts to the win or lose panel by pressing the next or
 * retry action. Ads are closed along the way, and the waiting phases don't move on while one is
 * showing.
 */
#include "tools/autopilot/WindowAutopilot.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"
#include "game/gameplay/CarGiveOnComplete.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/scenes/ClassicContent.h"
#include "game/state/LevelFields.h"
#include "tools/autopilot/RouteDriver.h"

namespace autopilot {

namespace {

// Accepts null, and counts an object as hidden when a parent is inactive.
bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

class AutopilotSystem : public engine::System {
public:
    explicit AutopilotSystem(engine::Engine& engine) : engine_(engine) {}

    void frameStep(float) override {
        // Waits and ad timing use unscaled time, so they keep running if the game's time is slowed
        // or stopped; the driver gets the scaled step.
        const float dt = engine_.clock().unscaledDeltaTime;
        auto* manager = MyClassicModeGameManager::instance;
        // Also true when the manager goes away: begin(nullptr) drops the driver, and the next line
        // then idles until a new manager appears.
        if (manager != manager_) begin(manager);
        if (!manager_) return;
        closeAds(dt);
        timer_ += dt;
        switch (phase_) {
            case Phase::Starting:
                if (timer_ > 1.5f && !adOnScreen()) startDriving();
                break;
            case Phase::Driving:
                if (driver_) driver_->step(engine_.clock().deltaTime);
                // Either the win panel or the reward object counts as a win, since a level may end
                // with one or the other.
                if (shown(manager_->winPanel) ||
                    (manager_->onComReward && shown(&manager_->onComReward->object()))) {
                    finish(Phase::Won);
                } else if (shown(manager_->losePanel)) {
                    finish(Phase::Lost);
                }
                break;
            case Phase::Won:
                if (timer_ > 4 && !adOnScreen()) leave(&MyClassicModeGameManager::nextLevel);
                break;
            case Phase::Lost:
                if (timer_ > 3 && !adOnScreen()) leave(&MyClassicModeGameManager::Retry);
                break;
            case Phase::Leaving: break;  // the scene reloads; a new manager begins again
        }
    }

private:
    enum class Phase { Starting, Driving, Won, Lost, Leaving };

    // Presses the panel's button once; the load takes a few frames.
    void leave(void (MyClassicModeGameManager::*button)()) {
        // Set before the call, so later frames of the same manager do nothing and the button isn't
        // pressed twice.
        phase_ = Phase::Leaving;
        (manager_->*button)();
    }

    void begin(MyClassicModeGameManager* manager) {
        manager_ = manager;
        // The driver was built for the previous scene's car, so it must not outlive the change of
        // manager.
        driver_.reset();
        phase_ = Phase::Starting;
        timer_ = 0;
        engine_.input().setProgramDriven(false);
    }

    void startDriving() {
        if (manager_->PrivacyPanel) manager_->PrivacyPanel->setActive(false);
        if (manager_->startKillEngineBtn) {
            if (auto* start = manager_->startKillEngineBtn->getComponent<engine::Button>()) start->click();
        }
        const int n = MyUiControllerLevelFields::currentLevel;
        const auto& levels = classicContent().levels;
        // A negative car index turns into a huge unsigned number and fails the size check, which
        // leaves the car null.
        const auto index = static_cast<std::size_t>(manager_->currentCarIndex);
        engine::Object* car = index < manager_->cars.size() ? manager_->cars[index] : nullptr;
        auto* controller = car ? car->getComponent<engine::CarController>() : nullptr;
        // Returning here keeps the phase at Starting, so the next frame tries again.
        if (n < 0 || n >= static_cast<int>(levels.size()) || !controller) return;
        driver_ = std::make_unique<RouteDriver>(legsOf(levels[static_cast<std::size_t>(n)]),
                                                *controller, engine_.input());
        engine_.input().setProgramDriven(true);
        phase_ = Phase::Driving;
        timer_ = 0;
        // Levels are indexed from 0 but logged from 1.
        engine::Log::debug("autopilot: driving level " + std::to_string(n + 1));
    }

    void finish(Phase phase) {
        engine::Log::debug(std::string("autopilot: level ") +
                           std::to_string(MyUiControllerLevelFields::currentLevel + 1) +
                           (phase == Phase::Won ? " won" : " lost"));
        // Both axes are zeroed before program control ends, so the driver's last steering and
        // pedal values don't linger.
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
            // Reset while no ad is up, so the next one gets its full two seconds.
            adTimer_ = 0;
            return;
        }
        adTimer_ += dt;
        if (adTimer_ > 2) engine::AdNetwork::of(engine_).pressClose();
    }

    engine::Engine& engine_;
    MyClassicModeGameManager* manager_ = nullptr;
    std::unique_ptr<RouteDriver> driver_;
    Phase phase_ = Phase::Starting;
    float timer_ = 0;
    float adTimer_ = 0;
};

}  // namespace

// Calling this again on the same engine adds no second system.
void installWindowAutopilot(engine::Engine& engine) {
    if (!engine.system<AutopilotSystem>()) engine.addSystem<AutopilotSystem>(engine);
}

}  // namespace autopilot
