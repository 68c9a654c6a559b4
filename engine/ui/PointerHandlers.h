#pragma once
// Pointer events as widgets and game components receive them. A component takes part
// by also deriving from one of these interfaces; the event system delivers each event
// to the nearest object, from the widget under the pointer up through its parents,
// that has an active, enabled component with the interface.
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 position{};        // canvas units, origin bottom-left, +y up
    Vec2 delta{};           // canvas units moved since the previous event
    Vec2 pressPosition{};   // canvas units where the press began
    Vec2 screenPosition{};  // window pixels, origin top-left, +y down
};

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

// Press and release on the same handler, without a drag taken over by another one.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

// A drag begins once the pointer has moved past the event system's threshold while held.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine
