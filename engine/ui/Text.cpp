/*
 * Splits the string into sized runs, which plainText() joins again; without markup there is one
 * run, or none for an empty string.
 */
#include "engine/ui/Text.h"

namespace engine {

std::vector<TextRun> Text::runs() const {
    if (!richText) {
        if (text.empty()) return {};
        return {{text, fontSize}};
    }
    return parseSizeMarkup(text, fontSize);
}

std::string Text::plainText() const {
    std::string out;
    for (const auto& run : runs()) out += run.text;
    return out;
}

}  // namespace engine
