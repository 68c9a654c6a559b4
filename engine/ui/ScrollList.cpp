/*
 * Converts between a 0..1 scroll position and the offset of the content. A scrollbar's value takes
 * precedence over position_, so a change made on the bar reaches the content at the next
 * lateUpdate().
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

Vec2 ScrollList::normalizedPosition() const {
    return {horizontalScrollbar ? horizontalScrollbar->value() : position_.x,
            verticalScrollbar ? verticalScrollbar->value() : position_.y};
}

void ScrollList::setNormalizedPosition(Vec2 p) {
    position_ = {clamp01(p.x), clamp01(p.y)};
    if (horizontalScrollbar) horizontalScrollbar->setValue(position_.x);
    if (verticalScrollbar) verticalScrollbar->setValue(position_.y);
    placeContent();
}

Vec2 ScrollList::overflow() const {
    auto* view = object().getComponent<RectTransform>();
    if (!content || !view) return {};
    Vec2 c = content->size(), v = view->size();
    // Zero when the content fits, and onDrag() then leaves that axis alone instead of dividing by
    // it.
    return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

void ScrollList::onDrag(const PointerEvent& event) {
    Vec2 over = overflow();
    Vec2 p = normalizedPosition();
    // With an overflow of 200, a drag of 50 to the left adds 0.25, and placeContent() shifts the
    // content 50 left.
    if (horizontal && over.x > 0) p.x -= event.delta.x / over.x;
    if (vertical && over.y > 0) p.y += event.delta.y / over.y;
    setNormalizedPosition(p);
}

void ScrollList::placeContent() {
    if (!content) return;
    // Must come before overflow(): with both anchors at one point, the content's size is its
    // sizeDelta alone.
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    Vec2 over = overflow();
    Vec2 p = normalizedPosition();
    content->setAnchoredPosition({horizontal ? -p.x * over.x : 0, vertical ? (1 - p.y) * over.y : 0});
}

}  // namespace engine
