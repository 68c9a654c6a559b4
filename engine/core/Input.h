#pragma once
// Input as the game reads it: named virtual axes in -1..1, the UI pointer, a
// horizontal drag axis, and a few keys. The window layer (or a test, or a script)
// writes it before each frame; the game only reads it.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/InputBindings.h"
#include "engine/core/KeyCodes.h"
#include "engine/core/Math.h"

namespace engine {


class Input {
public:
    // An axis has two writers: the device layer (keys, pad) sets it before each frame,
    // and on-screen controls (pedals, arrows, wheel) set their own value while in use.
    // The axis reads whichever of the two is further from 0.
    float getAxis(std::string_view name) const;
    void setAxis(const std::string& name, float value);
    void setScreenAxis(const std::string& name, float value);
    // While a program drives (an autopilot), the runners leave the driving axes to it.
    bool programDriven() const { return programDriven_; }
    void setProgramDriven(bool driven) { programDriven_ = driven; }

    // Pointer in window pixels (origin top-left, +y down); held while the mouse button
    // or a touch is down.
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    // Horizontal pointer movement of this frame, in reference-canvas pixels / 20
    // (the scale of a mouse axis).
    float dragAxis() const { return dragAxis_; }
    void setPointer(Vec2 position, bool held);
    void setDragAxis(float value) { dragAxis_ = value; }

    bool keyHeld(Key key) const { return held_.contains(key); }
    bool keyPressed(Key key) const {
        return pressed_.contains(key) && (!pressesWithheld_ || key == Key::F11 || key == Key::F12);
    }
    void setKey(Key key, bool down);
    // A key pressed this frame, if any (the first in key order): the settings page
    // waits on it to bind a key.
    std::optional<Key> anyKeyPressed() const;

    // The player's keys and pad buttons for the driving actions.
    InputBindings& bindings() { return bindings_; }
    const InputBindings& bindings() const { return bindings_; }
    bool actionHeld(Action action) const;
    bool actionPressed(Action action) const;
    // While something modal covers the game (a consent form, a full-screen ad), the
    // runners withhold key presses from it, as they withhold the pointer. The window's
    // own keys (F11 fullscreen, F12 screenshot) always work.
    void setPressesWithheld(bool withheld) { pressesWithheld_ = withheld; }

    // Clears the one-frame state (presses, drag) once a frame has consumed it.
    void endFrame();

private:
    std::map<std::string, float, std::less<>> axes_, screenAxes_;
    bool programDriven_ = false;
    Vec2 pointer_{};
    bool pointerHeld_ = false;
    float dragAxis_ = 0;
    std::set<Key> held_, pressed_;
    bool pressesWithheld_ = false;
    InputBindings bindings_;
};

}  // namespace engine
