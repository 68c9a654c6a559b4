#include "game/autopilot/RunLevels.h"

#include "game/gameplay/MyClassicModeGameManager.h"
#include "game/scenes/ClassicContent.h"

namespace autopilot {

const content::LevelData* levelOf(const DrivingRun& run) {
    const int n = run.levelIndex();
    if (dynamic_cast<const MyClassicModeGameManager*>(&run)) {
        const auto& levels = classicContent().levels;
        return n >= 0 && n < static_cast<int>(levels.size()) ? &levels[static_cast<std::size_t>(n)] : nullptr;
    }
    return nullptr;
}

}  // namespace autopilot
