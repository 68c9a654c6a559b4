/*
 * Sorts a zone's tag into a reaction, testing the fixed names before the content lookups, so the
 * first match wins.
 */
#include "game/gameplay/TriggerTags.h"

#include "game/content/ZoneTags.h"

namespace trigger_tags {

std::string_view instructionText(std::string_view tag) {
    return content::zone_tags::instructionText(tag);
}

Reaction reactionFor(std::string_view tag) {
    if (tag == "TurnLeft") return Reaction::TurnLeft;
    if (tag == "TurnRight") return Reaction::TurnRight;
    if (tag == "park") return Reaction::Park;
    if (tag == "sideWall") return Reaction::SideWall;
    if (tag == "Target") return Reaction::Checkpoint;
    // A tag counts as an instruction by having text; one with empty text goes on to the scene
    // test.
    if (!instructionText(tag).empty()) return Reaction::Instruction;
    if (content::zone_tags::isScriptedCityScene(tag)) return Reaction::ScriptedCityScene;
    return Reaction::None;
}

}  // namespace trigger_tags
