/*
 * Places the consent form's rectangles from the card inwards, the body taking the height left
 * between title and buttons.
 */
#include "engine/render/ConsentFormLayout.h"

#include <algorithm>

namespace engine {

ConsentFormLayout ConsentFormLayout::forScreen(Vec2 screen) {
    constexpr float kWidth = 460, kHeight = 220, kMargin = 16, kButtonHeight = 46, kGap = 12;
    ConsentFormLayout l;
    float w = std::min(kWidth, screen.x - 2 * kMargin),
          h = std::min(kHeight, screen.y - 2 * kMargin);
    l.card = {(screen.x - w) / 2, (screen.y - h) / 2, w, h};
    float innerX = l.card.x + kPadding, innerW = w - 2 * kPadding;
    l.title = {innerX, l.card.y + kPadding, innerW, kTitleSize * 1.3f};
    float buttonsY = l.card.y + h - kPadding - kButtonHeight;
    float bodyY = l.title.y + l.title.height + 10;
    // On a card of the full height 220 this leaves 154 - 12 - 61.2 = 80.8, measured from the
    // card's top. On very low screens it stops at 0 instead of going negative.
    l.body = {innerX, bodyY, innerW, std::max(0.0f, buttonsY - kGap - bodyY)};
    float buttonW = (innerW - kGap) / 2;
    l.reject = {innerX, buttonsY, buttonW, kButtonHeight};
    l.accept = {innerX + buttonW + kGap, buttonsY, buttonW, kButtonHeight};
    return l;
}

}  // namespace engine
