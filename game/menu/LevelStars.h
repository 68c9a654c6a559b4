#pragma once
// The stars on a level screen's tiles: each tile's best stars in its mode, lit gold,
// the rest dim, shown again whenever the screen opens.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class LevelStars : public engine::Component {
public:
    int mode = 1;  // as in "SelectedModeIndex"
    std::vector<std::array<engine::Image*, 3>> tiles;  // by level index

    void onEnable() override { refresh(); }
    void refresh();
    // How many of a tile's stars are lit (tests and screenshots).
    int litOn(int level) const;
};
