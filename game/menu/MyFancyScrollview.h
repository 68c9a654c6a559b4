#pragma once
// Snap scrolling of a horizontal list: one snap position per child of this object;
// once the pointer is let go the bar eases to the item it lies on, which grows to full
// size while the others shrink.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MyFancyScrollview : public engine::Component {
public:
    engine::Object* scrollbar = nullptr;  // carries the Scrollbar that drives the list
    float scrollPos = 0;
    std::vector<float> positions;

    static constexpr float kEase = 0.1f;
    static constexpr float kShrunk = 0.8f;

    void update() override;
};
