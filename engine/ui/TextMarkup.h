#pragma once
// The size markup of UI text: "<size=50>25%</size> done" is two runs, "25%" at size 50
// and " done" at the base size. Sizes nest; "<size=150%>" is relative to the size
// around it. Anything that is not a well-formed size tag stays literal text.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;
    float size = 0;
    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> parseSizeMarkup(std::string_view text, float baseSize);

}  // namespace engine
