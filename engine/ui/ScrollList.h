#pragma once
// A scrolling list: a viewport (this object's rect) showing part of a larger `content`
// rect. The scroll position is 0..1 per axis (horizontal 0 = left edge shown, vertical
// 1 = top edge shown); a scroll bar, when set, holds the position and the list follows
// it. Dragging the list moves the content with the pointer. The list places its content
// from the top-left corner, so it sets the content's anchors and pivot there.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollList : public Component, public DragHandler {
public:
    RectTransform* content = nullptr;
    Scrollbar* horizontalScrollbar = nullptr;
    Scrollbar* verticalScrollbar = nullptr;
    bool horizontal = true;
    bool vertical = false;
    bool clipsContent = true;  // children outside the viewport are neither drawn nor hit

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);

    void onDrag(const PointerEvent& event) override;
    void lateUpdate() override { placeContent(); }
    void placeContent();

private:
    Vec2 overflow() const;  // how much larger the content is than the viewport
    Vec2 position_{0, 1};
};

}  // namespace engine
