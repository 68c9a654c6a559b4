/*
 * Finds the level data behind a driving run and turns its route into legs. The run's class tells
 * the mode, City or Classic, and its level index picks the entry; an unknown mode or an index out
 * of range yields null, and routeOf then returns no legs.
 */
#include "game/autopilot/RunLevels.h"

#include "game/gameplay/MyCityModeGameManager.h"
#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/scenes/CityContent.h"
#include "game/scenes/ClassicContent.h"

namespace autopilot {

namespace {

template <class Levels>
const auto* entryAt(const Levels& levels, int n) {
    // The lower bound matters too: a negative index cast to size_t would become huge.
    return n >= 0 && n < static_cast<int>(levels.size()) ? &levels[static_cast<std::size_t>(n)] : nullptr;
}

const content::CityLevelData* cityLevelOf(const DrivingRun& run) {
    return dynamic_cast<const MyCityModeGameManager*>(&run) ? entryAt(cityContent().levels, run.levelIndex())
                                                             : nullptr;
}

}  // namespace

const content::LevelData* levelOf(const DrivingRun& run) {
    if (const auto* city = cityLevelOf(run)) return &city->level;
    if (dynamic_cast<const MyClassicModeGameManager*>(&run)) return entryAt(classicContent().levels, run.levelIndex());
    return nullptr;
}

std::vector<Leg> routeOf(const DrivingRun& run) {
    const content::LevelData* level = levelOf(run);
    if (!level) return {};
    std::vector<StandingZone> standing;
    if (const auto* city = cityLevelOf(run)) {
        // Only City levels add standing zones, so a stop there lasts the passenger's seconds.
        for (const auto& p : city->passengers) standing.push_back({p.stop, p.seconds});
    }
    return legsOf(*level, standing);
}

}  // namespace autopilot
