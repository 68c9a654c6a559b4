/*
 * Hands the objects of a built level to the fields the City run keeps for its scripted scenes.
 * Characters are matched by id through a table of member pointers, and the two mid-point levels
 * are recognised by the tag of a zone in their data. It is called once per level on the same run,
 * so it writes a field only when the level has something for it. The characters go first, because
 * the taxi call's camera needs the man already stored in the run.
 */
#include "game/scenes/CityScriptedScenes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/content/ZoneTags.h"
#include "game/scenes/CityCutScenes.h"

using engine::Object;
using M = MyCityModeGameManager;

namespace {

// The run's field of each character a scene acts on, by the character's id.
constexpr std::array<std::pair<std::string_view, Object * M::*>, 13> kFields{{
    {"Level1CharacterToShow", &M::Level1CharacterToShow},
    {"Level2CharacterToHide", &M::Level2CharacterToHide},
    {"Level5CharacterToShow", &M::Level5CharacterToShow},
    {"Level6Character", &M::Level6Character},
    {"Level7Character", &M::Level7Character},
    {"l07Midpointman", &M::l07Midpointman},
    {"Level12Character", &M::Level12Character},
    {"Level14Character", &M::Level14Character},
    {"Level15Character", &M::Level15Character},
    {"Level17Character", &M::Level17Character},
    {"Level18Character", &M::Level18Character},
    {"Level19Character", &M::Level19Character},
    {"Level19FirePlaceCharacter", &M::Level19FirePlaceCharacter},
}};

// Gives a member pointer, to be applied to a run with .*, or null for an id without a field. A new
// character needs its own row in kFields and a higher count in the array's type.
Object* M::*fieldOf(std::string_view id) {
    for (const auto& [name, field] : kFields) {
        if (name == id) return field;
    }
    return nullptr;
}

// Returns the first zone with this tag as a pointer into the level data, which must outlive its
// use, or null if there is none.
const content::Box* zoneBox(const content::CityLevelData& level, std::string_view tag) {
    for (const auto& zone : level.level.zones) {
        if (zone.tag == tag) return &zone.box;
    }
    return nullptr;
}

// Null when no building of the town is marked as the one on fire; otherwise the first such
// building counts.
const content::Box* fireBuilding(const content::Town& town) {
    const auto b = std::find_if(town.buildings.begin(), town.buildings.end(),
                                [](const auto& b) { return b.use == content::BuildingUse::fire; });
    return b == town.buildings.end() ? nullptr : &b->box;
}

}  // namespace

void wireScriptedScenes(M& run, const BuiltCityLevel& built, const content::CityLevelData& level,
                        const content::Town& town) {
    for (Object* zone : built.sceneZones) {
        for (const auto& figure : content::zone_tags::sceneNeeds(zone->tag).figures) {
            const auto character = built.characters.find(std::string(figure.id));
            // Both sides must know the id: the run needs a field for it and this level must have
            // built the character. Otherwise the field keeps its value.
            if (auto field = fieldOf(figure.id); field && character != built.characters.end()) {
                run.*field = character->second;
            }
        }
    }
    Object& root = *built.level.root;
    const auto& [first, second] = built.sets;
    if (const content::Box* mid = zoneBox(level, "L07Mid")) {
        run.l07Midpoint = built.midpoint;
        run.Level7Arrows1 = first.arrows;
        run.Level7Arrows2 = second.arrows;
        run.Level7Checkpoints1 = first.checkpoints;
        run.Level7Checkpoints2 = second.checkpoints;
        // The camera is aimed at this man, so without him it is not built and the rest of the
        // mid-point stays wired.
        if (run.l07Midpointman)
            run.l07MidCamera = &buildTaxiCallCamera(root, *mid, *run.l07Midpointman);
    }
    if (const content::Box* mid = zoneBox(level, "L19Mid")) {
        run.l19Midpoint = built.midpoint;
        run.level19Coins1 = first.coins;
        run.level19Coins2 = second.coins;
        run.level19CheckPoints1 = first.checkpoints;
        run.level19CheckPoints2 = second.checkpoints;
        // Fire and camera get the same building and the same street point, so the flight starts on
        // the side where the flames show.
        if (const content::Box* building = fireBuilding(town)) {
            buildFire(root, *building, mid->pos);
            run.l19MidCamera = &buildFireCamera(root, *building, mid->pos);
        }
    }
}
