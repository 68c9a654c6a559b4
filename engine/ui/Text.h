#pragma once
// A line of UI text: string, font size in canvas units, colour and alignment in its
// rect. With rich text on, size markup is read (TextMarkup.h); turn it off for anything
// a player types, so "<size=" in a name shows as written.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

enum class TextAlign {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    Text() { color = {0.2f, 0.2f, 0.2f, 1}; }

    std::string text;
    float fontSize = 36;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool richText = true;

    // The runs to draw, each with its own size.
    std::vector<TextRun> runs() const;
    // The characters a reader sees, without markup.
    std::string plainText() const;
};

}  // namespace engine
