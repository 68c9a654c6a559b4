#pragma once
// The tags of the trigger zones that levels carry and what each stands for. Tags are
// compared exactly, letter case included; any other tag means nothing.
#include <string_view>

namespace trigger_tags {

enum class Reaction {
    None,
    Instruction,        // shows a driving instruction (City levels)
    TurnLeft,
    TurnRight,
    Park,               // the parking spot: success
    SideWall,           // immediate failure
    Checkpoint,         // moves the City respawn point
    ScriptedCityScene,  // a staged scene of one City level
};

Reaction reactionFor(std::string_view tag);
// The text an instruction tag shows; empty for any other tag.
std::string_view instructionText(std::string_view tag);

}  // namespace trigger_tags
