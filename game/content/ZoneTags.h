#pragma once
// The tags that City levels give their trigger zones beyond the turn arrows: driving
// instructions with the text each shows, and the zones that start a scripted scene of
// one City level. The level loaders check zones against these lists and the gameplay
// reacts to them (game/gameplay/TriggerTags), so both read the same words.
#include <span>
#include <string_view>

namespace content::zone_tags {

struct Instruction {
    std::string_view tag;
    std::string_view text;
};

// The 28 instruction tags and their texts (two texts end in a space, as written).
std::span<const Instruction> instructions();
// The 14 tags of the scripted City scenes.
std::span<const std::string_view> scriptedCityScenes();

// The text an instruction tag shows; empty for any other tag.
std::string_view instructionText(std::string_view tag);
bool isScriptedCityScene(std::string_view tag);
// The City level (1 to 20) whose scene a scripted-scene tag starts; 0 for other tags.
int sceneLevel(std::string_view tag);
// The tags of the mid-points at which levels 7 and 19 switch from their first set of
// arrows, checkpoints and coins to the second.
bool isMidpoint(std::string_view tag);

}  // namespace content::zone_tags
