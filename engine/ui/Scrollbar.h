#pragma once
// A scroll bar: a value from 0 to 1 and a handle that covers `size` of the track.
// Dragging the handle or the track moves the value by the pointer's travel along the
// bar, so a drag from one end of the free track to the other covers 0 to 1.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public DragHandler {
public:
    RectTransform* handleRect = nullptr;  // a child whose anchors the bar places
    ScrollDirection direction = ScrollDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to 0..1; calls the listeners when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float size() const { return size_; }
    void setSize(float size);

    void awake() override { placeHandle(); }
    void onDrag(const PointerEvent& event) override;

private:
    bool horizontal() const;
    void placeHandle();
    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace engine
