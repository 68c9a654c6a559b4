/*
 * Lookup tables, fixed at compile time, for the tags on City trigger zones. One table pairs each
 * instruction tag with its text; the other gives each scene tag its level, the characters it acts
 * on and the item sets it swaps. The scene queries scan the second table, most of them through
 * sceneOf(), and a tag that isn't found gives an empty, zero or null result instead of an error.
 * Results point into static data, so they stay valid for the whole program.
 */
#include "game/content/ZoneTags.h"

#include <array>

namespace content::zone_tags {

namespace {

// The size is written out: a 29th row fails to compile until it is raised, and a removed row would
// leave an entry with an empty tag.
constexpr std::array<Instruction, 28> kInstructions{{
    {"L1Instruction1", "Don't forget to Stop at the Barrier for Ticket"},
    {"L1Instruction2", "Use Brakes to Stop Car"},
    {"L1Instruction3", "Stop at the Barrier for Ticket"},
    {"L1Instruction4", "Find the Parking Spot"},
    {"L2Instruction1", "Exit the Cafe Parking"},
    {"L2Instruction2", "Stop to hand over your ticket at the barrier "},
    {"L2Instruction3", "Take the car to Shopping Mall "},
    {"L2Instruction4", "Use Brakes to Stop the Car"},
    {"L2Instruction5", "Drive Carefully!"},
    {"L2Instruction6", "Remember to Stop for Ticket at Barrier"},
    {"L2Instruction7", "Find the Marked Parking Spot"},
    {"L3Instruction1", "Exit the Shopping Mall"},
    {"L3Instruction2", "Don't forget to handover your Ticket"},
    {"L3Instruction3", "Use Brakes to Stop your car"},
    {"L3Instruction4", "Crowded Area ahead! Drive Carefully"},
    {"L3Instruction5", "Find the Parking Spot near School for Parking"},
    {"L4Instruction1", "Drive Ahead!"},
    {"ExitparkingPlaza", "Exit the Parking Plaza"},
    {"parkBackward", "Park the Car Backwardly at the parking spot"},
    {"PickupThePassenger", "Pickup the Passenger from Marked place"},
    {"DropThePassenger", "Follow the Checkpoints to Drop the Passenger at Marked Parking Spot"},
    {"passengerDrop", "Go and Drop the Passenger at Bus Stop"},
    {"FollowCheckpoints", "Follow Checkpoints"},
    {"FollowTrafficRules", "Make Sure to Follow Traffic Rules"},
    {"KeepinyourLane", "Keep in your Lane"},
    {"parkingPlaza", "Take the Car to Parking Plaza"},
    {"parkingPlazaGoUp", "Take the Car to Upper Floor of Parking Plaza"},
    {"level19Fire",
     "There is a building which is on Fire. Go and pick the passenger and take them to the "
     "Hospital."},
}};

// The figure lists are named arrays because SceneNeeds keeps only a span, which must point at
// storage that outlives it. False means the character must start hidden for the scene to show it.
constexpr SceneFigure kLevel1Shown[] = {{"Level1CharacterToShow", false}};
// True is the reverse case: the character must be visible at the start.
constexpr SceneFigure kLevel2Hidden[] = {{"Level2CharacterToHide", true}};
constexpr SceneFigure kLevel5Shown[] = {{"Level5CharacterToShow", false}};
constexpr SceneFigure kLevel6Shown[] = {{"Level6Character", false}};
constexpr SceneFigure kLevel7Shown[] = {{"Level7Character", false}};
// Shared by two level 7 scenes, L07Mid and TaxiCall.
constexpr SceneFigure kTaxiMan[] = {{"l07Midpointman", true}};
constexpr SceneFigure kLevel12Shown[] = {{"Level12Character", false}};
constexpr SceneFigure kLevel14Shown[] = {{"Level14Character", false}};
constexpr SceneFigure kLevel15Shown[] = {{"Level15Character", false}};
constexpr SceneFigure kLevel17Shown[] = {{"Level17Character", false}};
constexpr SceneFigure kLevel18Shown[] = {{"Level18Character", false}};
constexpr SceneFigure kLevel19Shown[] = {{"Level19Character", false}};
constexpr SceneFigure kFirePlace[] = {{"Level19FirePlaceCharacter", false}};

struct Scene {
    std::string_view tag;
    // Must not be 0, which sceneLevel() returns for an unknown tag.
    int level;
    SceneNeeds needs;
};

// Each scene's tag with the City level it belongs to and what it acts on there.
constexpr std::array<Scene, 14> kScenes{{
    {"Level1TriggerPointForCharactersAnimation", 1, {kLevel1Shown}},
    {"Level2TriggerPointToStopCharactersAnimation", 2, {kLevel2Hidden}},
    {"Level5TriggerPointForCharactersAnimation", 5, {kLevel5Shown}},
    {"Level6TriggerPointForCharacters", 6, {kLevel6Shown}},
    {"Level7TriggerPointForCharacters", 7, {kLevel7Shown}},
    {"L07Mid", 7, {kTaxiMan, turnZones | checkpoints}},
    {"TaxiCall", 7, {kTaxiMan}},
    {"Level12TriggerPointForCharactersAnimation", 12, {kLevel12Shown}},
    {"Level14TriggerPointForCharactersAnimation", 14, {kLevel14Shown}},
    {"Level15TriggerPointForCharactersAnimation", 15, {kLevel15Shown}},
    {"Level17TriggerPointForCharacters", 17, {kLevel17Shown}},
    {"level18Characters", 18, {kLevel18Shown}},
    {"level19Characters", 19, {kLevel19Shown}},
    {"L19Mid", 19, {kFirePlace, coins | checkpoints}},
}};

// Copied from kScenes at compile time so that the two lists can't drift apart. Both sizes must be
// changed together.
constexpr std::array<std::string_view, 14> kSceneTags = [] {
    std::array<std::string_view, 14> tags{};
    for (std::size_t i = 0; i < kScenes.size(); ++i) tags[i] = kScenes[i].tag;
    return tags;
}();

// The match is exact and case-sensitive: "level18Characters" is found, "Level18Characters" is not.
const Scene* sceneOf(std::string_view tag) {
    for (const Scene& s : kScenes) {
        if (s.tag == tag) return &s;
    }
    return nullptr;
}

}  // namespace

std::span<const Instruction> instructions() {
    return kInstructions;
}

std::span<const std::string_view> scriptedCityScenes() {
    return kSceneTags;
}

// "L1Instruction2" gives "Use Brakes to Stop Car"; a scene tag such as "L07Mid" gives nothing, as
// scenes are kept in the other table.
std::string_view instructionText(std::string_view tag) {
    for (const auto& i : kInstructions) {
        if (i.tag == tag) return i.text;
    }
    return {};
}

int sceneLevel(std::string_view tag) {
    const Scene* s = sceneOf(tag);
    return s ? s->level : 0;
}

// For "L07Mid" the sets are 1 | 2 = 3, for "L19Mid" 4 | 2 = 6, so callers test single bits.
SceneNeeds sceneNeeds(std::string_view tag) {
    const Scene* s = sceneOf(tag);
    return s ? s->needs : SceneNeeds{};
}

// Row order decides between scenes that share a character: "l07Midpointman" gives "L07Mid", which
// stands before "TaxiCall".
std::string_view sceneActingOn(std::string_view id) {
    for (const Scene& s : kScenes) {
        for (const SceneFigure& f : s.needs.figures) {
            if (f.id == id) return s.tag;
        }
    }
    return {};
}

// Takes one kind at a time; a combination such as 3 matches no case and gives an empty name.
std::string_view nameOf(SetKind kind) {
    switch (kind) {
        case turnZones:
            return "turn zones";
        case checkpoints:
            return "checkpoints";
        case coins:
            return "coins";
    }
    return {};
}

// Relies on each scene row having a level other than 0.
bool isScriptedCityScene(std::string_view tag) {
    return sceneLevel(tag) != 0;
}

// These are the two rows of kScenes with sets to swap; a new mid-point has to be added in both
// places.
bool isMidpoint(std::string_view tag) {
    return tag == "L07Mid" || tag == "L19Mid";
}

}  // namespace content::zone_tags
