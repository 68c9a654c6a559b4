#pragma once
// Shows five pictures in turn, 1.5 s each in scaled time, for as long as it is enabled;
// each enable starts again at the first picture.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MainMenuSpritesChanger : public engine::Component {
public:
    std::vector<engine::Object*> ads;  // entries 0 to 4 are shown

    static constexpr int kPictures = 5;
    static constexpr double kSeconds = 1.5;

    void onEnable() override;

private:
    engine::Routine Cycle();
    void show(int picture);
};
