#include "game/content/ZoneTags.h"

#include <array>
#include <utility>

namespace content::zone_tags {

namespace {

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

// Each scene's tag with the City level it belongs to.
constexpr std::array<std::pair<std::string_view, int>, 14> kScenes{{
    {"Level1TriggerPointForCharactersAnimation", 1},
    {"Level2TriggerPointToStopCharactersAnimation", 2},
    {"Level5TriggerPointForCharactersAnimation", 5},
    {"Level6TriggerPointForCharacters", 6},
    {"Level7TriggerPointForCharacters", 7},
    {"L07Mid", 7},
    {"TaxiCall", 7},
    {"Level12TriggerPointForCharactersAnimation", 12},
    {"Level14TriggerPointForCharactersAnimation", 14},
    {"Level15TriggerPointForCharactersAnimation", 15},
    {"Level17TriggerPointForCharacters", 17},
    {"level18Characters", 18},
    {"level19Characters", 19},
    {"L19Mid", 19},
}};

constexpr std::array<std::string_view, 14> kSceneTags = [] {
    std::array<std::string_view, 14> tags{};
    for (std::size_t i = 0; i < kScenes.size(); ++i) tags[i] = kScenes[i].first;
    return tags;
}();

}  // namespace

std::span<const Instruction> instructions() {
    return kInstructions;
}

std::span<const std::string_view> scriptedCityScenes() {
    return kSceneTags;
}

std::string_view instructionText(std::string_view tag) {
    for (const auto& i : kInstructions) {
        if (i.tag == tag) return i.text;
    }
    return {};
}

int sceneLevel(std::string_view tag) {
    for (const auto& [t, level] : kScenes) {
        if (t == tag) return level;
    }
    return 0;
}

bool isScriptedCityScene(std::string_view tag) {
    return sceneLevel(tag) != 0;
}

bool isMidpoint(std::string_view tag) {
    return tag == "L07Mid" || tag == "L19Mid";
}

}  // namespace content::zone_tags
