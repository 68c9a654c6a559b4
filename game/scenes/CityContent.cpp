/*
 * Loads the cars first, then the town, then the levels, because the level loader needs the cars'
 * envelope and the town.
 */
#include "game/scenes/CityContent.h"

#include "game/scenes/ContentDirectory.h"

CityContent loadCityContent(const std::string& contentDir) {
    CityContent c;
    const std::string dir = contentDir + "/levels/city";
    c.cars = content::loadCars(contentDir + "/cars.json");
    c.town = content::loadTown(content::townFile(dir));
    c.levels = content::loadCityLevels(dir, content::envelopeOf(c.cars), c.town);
    return c;
}

const CityContent& cityContent() {
    // If loading throws, the static stays unset and the next call tries again.
    static const CityContent loaded = loadCityContent(contentDirectory());
    return loaded;
}
