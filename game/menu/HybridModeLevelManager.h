#pragma once
// The story (Hybrid) level screen: locks by the Hybrid unlock count, the watch-ad
// unlock of the next level, and a pick that loads the Classic driving scene behind the
// loading panel's bar. The story levels are the Classic level objects, so a pick also
// chooses that Classic level for the run.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class HybridModeLevelManager : public engine::Component {
public:
    engine::Object* loadingPanel = nullptr;
    engine::Image* loadingFillImage = nullptr;
    std::vector<engine::Object*> levelLocks;
    std::vector<engine::Object*> watchAdLevel;

    void start() override;

    void SelectedLevel(int no);
    void UnlockLevel();
    void WatchAdToUnlock();
    void EnableLoad();

    const engine::Operations& operations() const override;

private:
    void refresh();
    int index = 0;
};
