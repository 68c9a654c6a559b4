/*
 * Plays one level from a fresh engine to its end and condenses the run into a RunResult with a
 * verdict and a printable line. runLevel stores the choice of mode and level, loads the scene and
 * counts what the level holds before the car moves. It then alternates driver input and engine
 * frames until the run is won, lost, left unparked or out of time. Counting again at the end gives
 * what was collected, passed or picked up. The verdict compares those numbers, so the first count
 * has to come before any driving.
 */
#include "tools/autopilot/LevelRun.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/autopilot/RouteDriver.h"
#include "game/autopilot/RunLevels.h"
#include "game/content/ZoneTags.h"
#include "game/gameplay/DrivingRun.h"
#include "game/gameplay/MyCoinsPickUp.h"
#include "game/gameplay/MyHybridModeGameManager.h"
#include "game/gameplay/PassengerStop.h"
#include "game/scenes/CityScene.h"
#include "game/scenes/ClassicScene.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

namespace autopilot {

namespace {

// A fixed step keeps simulated time independent of how fast the machine runs.
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kSettleSeconds = 1.0;
constexpr double kWinWaitSeconds = 8.0;  // the success sequence takes 5 s

// How many objects under `root` (itself included) are shown and hold `test`.
template <class Test>
int countShown(const engine::Object& root, Test test) {
    // Only the object's own flag is read, and the walk goes on below hidden objects, so a shown
    // child of a hidden parent still counts.
    int n = root.activeSelf() && test(root);
    for (const auto* child : root.children()) n += countShown(*child, test);
    return n;
}

int coinsLeft(const engine::Object& level) {
    return countShown(level, [](const engine::Object& o) { return o.getComponent<MyCoinsPickUp>() != nullptr; });
}

int checkpointsLeft(const engine::Object& level) {
    return countShown(level, [](const engine::Object& o) { return o.tag == "Target"; });
}

// A stop leaves the count when its passenger is aboard, and also when its object is hidden.
int passengersWaiting(const engine::Object& level) {
    return countShown(level, [](const engine::Object& o) {
        auto* stop = o.getComponent<PassengerStop>();
        return stop && !stop->aboard();
    });
}

}  // namespace

const char* nameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Win: return "Win";
        case Outcome::GameOver: return "GameOver";
        case Outcome::NoPark: return "NoPark";
        case Outcome::Timeout: return "Timeout";
    }
    return "?";
}

// A level without checkpoints, passengers or cut-scenes compares 0 with 0 and meets those
// conditions. Coins don't affect the verdict, and the story terms apply only when `story` is set.
bool RunResult::passed() const {
    return outcome == Outcome::Win && parked && hits == 0 &&
           (!story || (storyPlayed && timeLeft > 0)) && checkpoints == checkpointsOnRoute &&
           passengersWaiting == 0 && cutScenes == cutScenesOnRoute;
}

std::string RunResult::line() const {
    char buf[240];
    char clock[96] = "";
    if (story) {
        std::snprintf(clock, sizeof clock, "  %s, %.0f km/h, %5.1f s left", storyPlayed ? "story" : "NOT the story's",
                      maxSpeed, timeLeft);
    }
    // This text replaces the story's clock text, since both use one buffer. With 3 passengers at
    // the start and 1 still waiting it prints 2/3.
    if (checkpointsOnRoute + passengers + passengersWaiting + cutScenesOnRoute > 0) {
        std::snprintf(clock, sizeof clock, "  checkpoints %d/%d  passengers %d/%d%s", checkpoints,
                      checkpointsOnRoute, passengers - passengersWaiting, passengers,
                      cutScenesOnRoute > 0 ? (cutScenes == cutScenesOnRoute ? "  cut-scene played"
                                                                            : "  NO cut-scene")
                                           : "");
    }
    std::snprintf(buf, sizeof buf, "level %2d  %-8s hits %d  coins %d/%d  %6.1f s  off-route %.2f m%s  %s", level,
                  nameOf(outcome), hits, coins, coinsOnRoute, seconds, worstDeviation, clock,
                  passed() ? "ok" : "FAILED");
    return passed() ? std::string(buf) : std::string(buf) + "  " + where;
}

// Every mode other than City, Hybrid included, gets the Classic count.
int levelCount(int mode) { return mode == modes::City ? level_choice::kCityLevelCount : level_choice::kClassicLevelCount; }

// If the run, its level data, the car or the level root is missing after loading, the result comes
// back with its default Timeout, which counts as failed.
RunResult runLevel(int level, const RunOptions& options) {
    RunResult result;
    result.level = level;
    char buf[200];

    engine::Engine engine;
    registerClassicScene(engine);
    registerCityScene(engine);
    // The choice must be stored before the scene loads. Levels are kept from 0, so level 5 is
    // saved as 4.
    engine::Prefs::setInt(keys::SelectedModeIndex, options.mode);
    engine::Prefs::setInt(keys::CurrentLevel, level - 1);   // Classic's level to continue with
    engine::Prefs::setInt(keys::SelectedLevel, level - 1);  // the story's
    engine::Prefs::setInt(keys::CitySelectedLevel, level - 1);
    engine::Prefs::setInt(keys::SelectedCar, options.car);
    engine::Prefs::setInt(keys::Privacy, 1);
    level_choice::reset();
    engine.scenes().loadNow(std::string(modes::sceneOf(options.mode)));
    engine.run(static_cast<int>(kSettleSeconds / kFrame), kFrame);

    DrivingRun* run = DrivingRun::ofMode(options.mode);
    const content::LevelData* data = run ? levelOf(*run) : nullptr;
    engine::Object* car = run ? run->currentCar() : nullptr;
    engine::Object* root = run ? run->levelRoot() : nullptr;
    if (!data || !car || !root) return result;
    // Starting counts, taken before the engine-start button is pressed; the totals at the end are
    // differences from these.
    result.coinsOnRoute = coinsLeft(*root);
    result.checkpointsOnRoute = checkpointsLeft(*root);
    result.passengers = passengersWaiting(*root);
    result.cutScenesOnRoute =
        static_cast<int>(std::count_if(data->zones.begin(), data->zones.end(), [](const auto& z) {
            return content::zone_tags::isMidpoint(z.tag);
        }));
    if (auto* start = run->startKillEngineBtn ? run->startKillEngineBtn->getComponent<engine::Button>() : nullptr) {
        start->click();
    }

    RouteDriver driver(routeOf(*run), *car->getComponent<engine::CarController>(), engine.input());
    double routeLength = 0;
    const auto& route = data->route;
    for (std::size_t i = 1; i < route.size(); ++i) {
        routeLength += std::hypot(route[i].x - route[i - 1].x, route[i].z - route[i - 1].z);
    }
    // Allows 30 s plus the time to cover the route at 0.8 m/s: a 40 m route gets 30 + 50 = 80 s.
    const double limit = 30 + routeLength / 0.8;
    // A negative doneAt means the driver hasn't reached the route's end yet.
    double t = 0, doneAt = -1;
    // The parked sign is taken to be the car's first child, so the order of the car's children
    // matters here.
    const engine::Object* sign = car->children().front();
    bool inCutScene = false;
    while (t < limit) {
        // A cut-scene holds the car: the driver waits for it to end.
        const bool cutScene = run->holding(DrivingRun::Hold::CutScene);
        // Counts only the frame where a cut-scene begins; one that holds the car for 300 frames
        // still adds 1.
        result.cutScenes += cutScene && !inCutScene;
        inCutScene = cutScene;
        // Any hold makes the driver wait, not just a cut-scene. The step comes first in the second
        // condition, so the driver keeps stepping after doneAt is set, and only the first finish
        // is recorded.
        if (run->carHeld())
            driver.wait();
        else if (!driver.step(kFrame) && doneAt < 0)
            doneAt = t;
        // Runs after the driver, so this frame already sees the input just set.
        engine.frame(kFrame);
        t += kFrame;
        // 15 frames at 60 per second make a quarter of a second.
        if (options.trace && static_cast<long>(t / kFrame) % 15 == 0) {
            const engine::Vec3 p = car->transform().position();
            auto* cc = car->getComponent<engine::CarController>();
            std::printf("  t %5.2f  x %6.2f z %6.2f y %5.2f  yaw %6.1f  steer %5.2f  v %5.2f  pedal %4.1f\n", t, p.x, p.z,
                        p.y, car->transform().rotation().yaw() / engine::kDegToRad, cc->steerInput(),
                        cc->forwardSpeed() / 3.6f, engine.input().getAxis("Vertical"));
        }
        if (run->phase() == DrivingRun::Phase::Won) {
            result.outcome = Outcome::Win;
            break;
        }
        if (run->phase() == DrivingRun::Phase::Lost) {
            result.outcome = Outcome::GameOver;
            break;
        }
        // The wait outlasts the success sequence, so a parked car isn't given up too early. With
        // the sign on, the loop goes on until a win, a loss or the time limit.
        if (doneAt >= 0 && t - doneAt > kWinWaitSeconds && !sign->activeSelf()) {
            result.outcome = Outcome::NoPark;
            break;
        }
    }
    result.parked = sign->activeSelf();
    if (options.mode == modes::Hybrid) {
        const auto* story = MyHybridModeGameManager::instance;
        result.story = true;
        // The story counts as played only if its manager exists and played this very run.
        result.storyPlayed = story && story->playedRun() == run;
        result.timeLeft = story ? story->currentTime : 0;
        result.maxSpeed = car->getComponent<engine::CarController>()->maxSpeed;
    }
    result.hits = run->collisionsCount;
    result.coins = result.coinsOnRoute - coinsLeft(*root);
    result.checkpoints = result.checkpointsOnRoute - checkpointsLeft(*root);
    result.passengersWaiting = passengersWaiting(*root);
    result.seconds = t;
    result.worstDeviation = driver.worstDeviation();
    const engine::Transform& bay = root->find("ParkZone")->transform();
    // In the bay's own frame x is the offset across and z the offset along, whichever way the bay
    // faces in the world.
    const engine::Vec3 local = bay.inverseTransformPoint(car->transform().position());
    const float turn = (car->transform().rotation().yaw() - bay.rotation().yaw()) / engine::kDegToRad;
    std::snprintf(buf, sizeof buf, "car in bay frame: across %.2f along %.2f, turned %.1f deg; bay %.2f x %.2f", local.x,
                  local.z, turn, data->bay.size.x, data->bay.size.y);
    result.where = buf;
    // Straying too far turns only a win into NoPark; GameOver and Timeout keep their more telling
    // outcome. With the default limit of 1.5, a win that strayed 1.6 m fails.
    if (result.worstDeviation > options.maxDeviation && result.outcome == Outcome::Win) result.outcome = Outcome::NoPark;
    return result;
}

}  // namespace autopilot
