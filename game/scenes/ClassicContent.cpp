/*
 * Reads the cars before the levels, whose loader needs the envelope worked out from them, and
 * keeps the result for the process.
 */
#include "game/scenes/ClassicContent.h"

#include "game/scenes/ContentDirectory.h"

ClassicContent loadClassicContent(const std::string& contentDir) {
    ClassicContent c;
    c.cars = content::loadCars(contentDir + "/cars.json");
    c.levels = content::loadClassicLevels(contentDir + "/levels/classic", content::envelopeOf(c.cars));
    return c;
}

const ClassicContent& classicContent() {
    // If loading throws, nothing is kept and the next call tries again.
    static const ClassicContent loaded = loadClassicContent(contentDirectory());
    return loaded;
}
