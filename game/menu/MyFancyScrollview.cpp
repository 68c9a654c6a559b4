/*
 * Snaps a scrollbar to evenly spaced stops, one for each child, and eases the centred child to
 * full scale while the others shrink. While the pointer is held, scrollPos follows the bar; after
 * release it stays put and decides which stop the bar eases to.
 */
#include "game/menu/MyFancyScrollview.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;

namespace {
Vec3 towards(Vec3 scale, float target) {
    return {lerp(scale.x, target, MyFancyScrollview::kEase), lerp(scale.y, target, MyFancyScrollview::kEase), 0};
}
}  // namespace

void MyFancyScrollview::update() {
    const auto& children = object().children();
    int n = static_cast<int>(children.size());
    positions.assign(n, 0);
    // With one child the step is not finite and no item is ever centred.
    float step = 1.0f / static_cast<float>(n - 1);
    // Stops run from 0 to 1: five children give a step of 0.25, and the child at 0.5 is centred
    // between 0.375 and 0.625.
    for (int i = 0; i < n; ++i) positions[i] = step * static_cast<float>(i);
    float half = step / 2;
    // Both bounds are strict, so a position exactly halfway between two stops selects neither.
    auto centred = [&](int i) { return scrollPos < positions[i] + half && scrollPos > positions[i] - half; };

    auto* bar = scrollbar ? scrollbar->getComponent<Scrollbar>() : nullptr;
    if (object().engine().input().pointerHeld()) {
        if (bar) scrollPos = bar->value();
    } else if (bar) {
        for (int i = 0; i < n; ++i) {
            if (centred(i)) bar->setValue(bar->value() + (positions[i] - bar->value()) * kEase);
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!centred(i)) continue;
        Log::warning("Current Selected Level" + std::to_string(i));
        for (int j = 0; j < n; ++j) {
            Transform& t = children[j]->transform();
            t.setLocalScale(towards(t.localScale(), j == i ? 1.0f : kShrunk));
        }
    }
}
