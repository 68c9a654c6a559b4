#include "game/gameplay/TriggerTags.h"

#include <array>
#include <utility>

namespace trigger_tags {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// Two texts end in a space, as written for the levels.
constexpr std::array<Entry, 28> kInstructions{{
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
     "There is a building which is on Fire. Go and pick the passenger and take them to the Hospital."},
}};

constexpr std::array<std::string_view, 14> kScriptedCityScenes{
    "Level1TriggerPointForCharactersAnimation", "Level2TriggerPointToStopCharactersAnimation",
    "Level5TriggerPointForCharactersAnimation", "Level6TriggerPointForCharacters",
    "Level7TriggerPointForCharacters",          "L07Mid",
    "TaxiCall",                                 "Level12TriggerPointForCharactersAnimation",
    "Level14TriggerPointForCharactersAnimation", "Level15TriggerPointForCharactersAnimation",
    "Level17TriggerPointForCharacters",         "level18Characters",
    "level19Characters",                        "L19Mid",
};

}  // namespace

std::string_view instructionText(std::string_view tag) {
    for (const auto& [t, text] : kInstructions) {
        if (t == tag) return text;
    }
    return {};
}

Reaction reactionFor(std::string_view tag) {
    if (tag == "TurnLeft") return Reaction::TurnLeft;
    if (tag == "TurnRight") return Reaction::TurnRight;
    if (tag == "park") return Reaction::Park;
    if (tag == "sideWall") return Reaction::SideWall;
    if (tag == "Target") return Reaction::Checkpoint;
    if (!instructionText(tag).empty()) return Reaction::Instruction;
    for (auto t : kScriptedCityScenes) {
        if (t == tag) return Reaction::ScriptedCityScene;
    }
    return Reaction::None;
}

}  // namespace trigger_tags
