#pragma once
// Delivers the pointer to the UI once a frame (in its update) and checks the overlaps
// of the UI's 2D boxes (in its lateUpdate). It keeps the widget the UI has selected:
// a press on an interactable widget selects it, a press anywhere else clears it.
//
// Pointer rules: the hit is the topmost graphic under the pointer that takes hits
// (raycastTarget), whether or not its widget is interactable, so a dialog's backdrop
// keeps clicks away from what lies beneath. Each event goes to the nearest handler from
// the hit up through its parents. A click needs press and release on the same handler.
// A drag begins when the held pointer has moved `dragThreshold` window pixels; if its
// handler is not the press's own, the press no longer counts as a click.
//
// A canvas creates the event system when the scene has none; the newest one is current.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TriggerOverlaps2D.h"

namespace engine {

class EventSystem : public Component {
public:
    float dragThreshold = 10;  // window pixels

    static EventSystem* current() { return current_; }
    // The selected widget's object, or null.
    static Object* currentSelected();
    Object* selected() const { return selected_.get(); }
    void setSelected(Object* object);

    // The object of the topmost graphic under a window-pixel point that takes hits.
    Object* raycast(Vec2 windowPixels) const;
    bool isDragging() const { return dragging_; }

    // Keyboard text and editing keys for the selected input field.
    void sendText(std::string_view typed);
    void sendKey(EditKey key);

    void awake() override { current_ = this; }
    void onDestroy() override;
    void update() override;
    void lateUpdate() override;

private:
    PointerEvent eventAt(Vec2 windowPixels, Vec2 previous) const;
    InputField* focusedField() const;
    void press(Vec2 px);
    void move(Vec2 px);
    void release(Vec2 px);

    static EventSystem* current_;
    Weak<Object> selected_;
    Weak<Component> pressTarget_, clickTarget_, dragTarget_;
    bool held_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    Vec2 pressPx_{}, lastPx_{};
    TriggerOverlaps2D overlaps_;
};

}  // namespace engine
