#pragma once
// One autopilot run of a level in the real scene of its mode, headless: a fresh engine
// and saved game, the mode and level stored as the ones to continue with, the scene
// loaded, the engine-start button pressed, the route driven, and the outcome read from
// the run. A story chapter passes only when the story's rules played it (its tuning)
// and it was won with time left on its clock; a City level only when every checkpoint
// was passed, every passenger picked up and its cut-scene played (the driver waits while
// the cut-scene holds the car).
#include <string>

namespace autopilot {

enum class Outcome { Win, GameOver, NoPark, Timeout };
const char* nameOf(Outcome outcome);

struct RunResult {
    int level = 0;  // 1-based
    Outcome outcome = Outcome::Timeout;
    bool parked = false;      // the "park" trigger fired (the car's parked sign is on)
    int hits = 0;
    int coins = 0, coinsOnRoute = 0;
    double seconds = 0;       // simulated
    float worstDeviation = 0; // metres from the route
    std::string where;        // the car against the bay at the end, for failed runs
    // The story's chapters: the story's rules played the run (its car tuning, its clock),
    // with this top speed and these seconds left on the clock at the end.
    bool story = false;
    bool storyPlayed = false;
    float maxSpeed = 0;       // km/h
    float timeLeft = 0;
    // Checkpoints passed and passengers aboard, of those the level has.
    int checkpoints = 0, checkpointsOnRoute = 0;
    int passengers = 0, passengersWaiting = 0;
    // Cut-scenes played, of the mid-points the level has.
    int cutScenes = 0, cutScenesOnRoute = 0;
    bool passed() const;
    std::string line() const;
};

struct RunOptions {
    int mode = 1;  // "SelectedModeIndex": 0 Hybrid, 1 Classic, 2 City
    int car = 0;
    float maxDeviation = 1.5f;  // further from the route than this fails the run
    bool trace = false;         // print the car's state four times a second
};

RunResult runLevel(int level, const RunOptions& options = {});
// How many levels the mode has.
int levelCount(int mode);

}  // namespace autopilot
