#pragma once
// Where the consent form lies on a screen, in dp: a card in the middle with the
// title, the body and a row of two buttons, Reject on the left and Accept on the
// right. The painter draws these rectangles and the pointer is tested against them.
#include "engine/core/Math.h"
#include "engine/services/AdTypes.h"

namespace engine {

struct ConsentFormLayout {
    static constexpr float kPadding = 20;
    static constexpr float kTitleSize = 24;
    static constexpr float kBodySize = 16;
    static constexpr float kButtonTextSize = 17;

    ScreenRect card;
    ScreenRect title;  // the title's line
    ScreenRect body;   // the body wraps inside this width
    ScreenRect reject;
    ScreenRect accept;

    static ConsentFormLayout forScreen(Vec2 screenDp);
};

}  // namespace engine
