#pragma once
// The Classic level screen: locks by the unlock count, the watch-ad unlock of the next
// level, the marked current level, and a pick that loads the driving scene behind the
// loading panel's bar.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class MyClassicModeLevelManager : public engine::Component {
public:
    engine::Object* loadingPanel = nullptr;
    engine::Image* loadingFillImage = nullptr;
    std::vector<engine::Object*> levelLocks;
    std::vector<engine::Object*> watchAdLevel;
    std::vector<engine::Animator*> levelAnimators;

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
