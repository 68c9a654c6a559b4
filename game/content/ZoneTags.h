#pragma once
// The tags that City levels give their trigger zones beyond the turn arrows: driving
// instructions with the text each shows, and the zones that start a scripted scene of
// one City level with what that scene acts on. The level loaders check zones against
// these lists and the gameplay reacts to them (game/gameplay/TriggerTags), so both read
// the same words.
#include <span>
#include <string_view>

namespace content::zone_tags {

struct Instruction {
    std::string_view tag;
    std::string_view text;
};

// A character a scripted scene shows, hides or moves: its id in the level's
// `characters`, which is also the City run's field the scene wires it to.
struct SceneFigure {
    std::string_view id;
    bool shownAtStart;  // how the level must start for the scene to change anything
};

// The kinds of items a set of a mid-point holds.
enum SetKind : unsigned { turnZones = 1, checkpoints = 2, coins = 4 };
std::string_view nameOf(SetKind kind);  // "turn zones", "checkpoints", "coins"

// What a scripted scene acts on in its level.
struct SceneNeeds {
    std::span<const SceneFigure> figures;
    unsigned sets = 0;  // the SetKinds whose first set the scene swaps for the second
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
// What the scene of a tag acts on; nothing for other tags.
SceneNeeds sceneNeeds(std::string_view tag);
// The first scripted-scene tag whose scene acts on the character `id`; empty for none.
std::string_view sceneActingOn(std::string_view id);
// The tags of the mid-points at which levels 7 and 19 switch from their first set of
// arrows, checkpoints and coins to the second.
bool isMidpoint(std::string_view tag);

}  // namespace content::zone_tags
