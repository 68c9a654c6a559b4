/*
 * Keeps a value and a handle size, both from 0 to 1, and expresses them as the handle's anchors.
 * The setters end in placeHandle(), so the handle follows a change from code and from a drag
 * alike. A drag goes through setValue() and so notifies the listeners.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Scrollbar::horizontal() const {
    return direction == ScrollDirection::LeftToRight || direction == ScrollDirection::RightToLeft;
}

void Scrollbar::setValue(float value) {
    float before = value_;
    setValueWithoutNotify(value);
    // Compared after clamping, so pushing a bar that is already at its end stays silent.
    if (value_ != before) onValueChanged.invoke(value_);
}

void Scrollbar::setValueWithoutNotify(float value) {
    // A stored NaN would differ even from itself, and setValue() would then notify on every call.
    value_ = std::isnan(value) ? 0.0f : clamp01(value);
    placeHandle();
}

void Scrollbar::setSize(float size) {
    size_ = std::isnan(size) ? 0.0f : clamp01(size);
    placeHandle();
}

void Scrollbar::onDrag(const PointerEvent& event) {
    if (!interactable()) return;
    auto* rect = object().getComponent<RectTransform>();
    if (!rect) return;
    // The drag in the bar's own space, so a scaled or turned bar follows the pointer.
    Vec2 from, to;
    if (!rect->canvasToLocal(event.position - event.delta, from) || !rect->canvasToLocal(event.position, to)) return;
    Vec2 moved = to - from;
    float length = horizontal() ? rect->size().x : rect->size().y;
    // Only the part the handle leaves free counts as travel: a bar 200 long with size 0.2 has 160,
    // so a move of 40 changes the value by 0.25.
    float freeTrack = length * (1 - size_);
    if (freeTrack <= 0) return;
    float along = horizontal() ? moved.x : moved.y;
    bool reversed = direction == ScrollDirection::RightToLeft || direction == ScrollDirection::TopToBottom;
    setValue(value_ + (reversed ? -along : along) / freeTrack);
}

void Scrollbar::placeHandle() {
    if (!handleRect) return;
    float lo = value_ * (1 - size_);
    bool reversed = direction == ScrollDirection::RightToLeft || direction == ScrollDirection::TopToBottom;
    // With value 0.25 and size 0.2, lo is 0.2; reversed it becomes 0.6, and the handle spans 0.6
    // to 0.8.
    if (reversed) lo = 1 - size_ - lo;
    float hi = lo + size_;
    if (horizontal()) {
        handleRect->anchorMin = {lo, 0};
        handleRect->anchorMax = {hi, 1};
    } else {
        handleRect->anchorMin = {0, lo};
        handleRect->anchorMax = {1, hi};
    }
    handleRect->sizeDelta = {0, 0};
    handleRect->setAnchoredPosition({0, 0});
}

}  // namespace engine
