#pragma once
// The data of the Classic driving scene: the four cars and the thirty levels, read and
// checked once per process. A bad file throws content::ContentError naming the file,
// the field and the reason.
#include <string>
#include <vector>

#include "game/content/CarData.h"
#include "game/content/LevelData.h"

struct ClassicContent {
    std::vector<content::CarData> cars;
    std::vector<content::LevelData> levels;
};

ClassicContent loadClassicContent(const std::string& contentDir);

// The content of contentDirectory(), loaded on first use.
const ClassicContent& classicContent();
