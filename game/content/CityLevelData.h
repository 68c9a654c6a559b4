#pragma once
// One City level as its file describes it (format: content/README.md): the level format
// of the Classic levels, played in the shared town, plus lighting, checkpoints,
// passengers, characters and zones that show instructions or start scripted scenes.
// Levels 7 and 19 switch at a mid-point from a first set of turn zones, checkpoints or
// coins to a second, hidden until then; the route passes through set 1, then the
// mid-point, then set 2.
#include <string>
#include <vector>

#include "game/content/LevelData.h"
#include "game/content/TownData.h"

namespace content {

enum class CityLight { day, dusk };

// A trigger zone tagged "Target"; passing it moves the respawn point to `respawn`.
struct Checkpoint {
    Box box;
    Pose respawn;  // on the route, facing along it
    int set = 0;   // 0: always shown; 1 or 2: the set it belongs to
};

// Someone waiting at the kerb; the car picks them up by standing in `stop` for
// `seconds`. The drop is the level's bay.
struct Passenger {
    engine::Vec3 pos;
    Box stop;
    float seconds = 1.5f;
    std::string person;  // the level's character who waits here; empty: a figure of their own
};

// Someone standing in the town: a figure of a scripted scene (its id names what the
// scene does with it, game/content/ZoneTags.h) or of the level alone.
struct Character {
    std::string id;
    Pose pose;
    bool shown = false;  // active when the level starts
};

struct CityLevelData {
    LevelData level;  // its ground is the town's
    CityLight light = CityLight::day;
    std::vector<int> zoneSets;  // the set of each of level.zones (0: always shown)
    std::vector<int> coinSets;  // the set of each of level.coins
    std::vector<Checkpoint> checkpoints;
    std::vector<Passenger> passengers;
    std::vector<Character> characters;
};

// Parses a City level (format errors only); `file` names it in messages.
CityLevelData parseCityLevel(const std::string& text, const std::string& file,
                             const CarEnvelope& car, const Town& town);

// Proves the route against the town's solids and the level's own (people included), as
// validateLevel does for a Classic level, and checks what City adds: every zone,
// checkpoint and passenger stop lies on the route, in the order of the file; each
// respawn pose lies on the route facing along it; sets are driven in order round the
// mid-point, which swaps every kind of item it has sets of; each scripted scene's
// characters are there, shown or hidden as the scene needs.
void validateCityLevel(const CityLevelData& level, const CarEnvelope& car, const Town& town);

// Loads levels 01.json .. 20.json of `dir` and checks the rules that span the set: each
// scripted-scene tag, and each character a scene acts on, appears in its own level.
inline constexpr int kCityLevelCount = 20;
std::vector<CityLevelData> loadCityLevels(const std::string& dir, const CarEnvelope& car,
                                          const Town& town);
std::string cityLevelFile(const std::string& dir, int index);  // index 0 -> ".../01.json"
std::string townFile(const std::string& dir);                  // ".../town.json"

}  // namespace content
