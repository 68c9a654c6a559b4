#pragma once
// The data of the City driving scene: the four cars, the town and the twenty levels,
// read and checked once per process. A bad file throws content::ContentError naming the
// file, the field and the reason.
#include <string>
#include <vector>

#include "game/content/CarData.h"
#include "game/content/CityLevelData.h"
#include "game/content/TownData.h"

struct CityContent {
    std::vector<content::CarData> cars;
    content::Town town;
    std::vector<content::CityLevelData> levels;
};

CityContent loadCityContent(const std::string& contentDir);

// The content of contentDirectory(), loaded on first use.
const CityContent& cityContent();
