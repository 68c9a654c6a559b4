#pragma once
// Window input into the engine's Input: keys (arrows, WASD, Space, Esc, C, Enter,
// F11, F12, letters, digits, Tab, Shift and Ctrl for the player's own bindings), the
// mouse and touch as the UI pointer and the drag axis, typed text and editing keys for
// the selected input field, and the first game controller (left stick steers, right
// and left triggers drive and brake, A and B confirm and back, the other buttons as
// keys to bind).
#include <OgreInput.h>

#include <array>

#include "engine/core/Input.h"

struct _SDL_GameController;

namespace engine {

class SdlInput : public OgreBites::InputListener {
public:
    explicit SdlInput(Input& input);
    ~SdlInput() override;

    // Once a frame, after the window's events were read: the pad's state, and the
    // drag of this frame scaled to the reference canvas of a window this size. The
    // pointer is left to the caller, which hands it on (pointer(), pointerHeld()).
    void poll(int windowWidth, int windowHeight);
    Vec2 pointer() const { return pointer_; }
    // Held now, or pressed at some time since the last poll.
    bool pointerHeld() const { return polledHeld_; }
    float padSteer() const { return padSteer_; }
    float padDrive() const { return padDrive_; }
    // Starts or stops SDL's text input (an on-screen keyboard on phones).
    void setTextInput(bool on);

    bool keyPressed(const OgreBites::KeyboardEvent& evt) override;
    bool keyReleased(const OgreBites::KeyboardEvent& evt) override;
    bool mouseMoved(const OgreBites::MouseMotionEvent& evt) override;
    bool mousePressed(const OgreBites::MouseButtonEvent& evt) override;
    bool mouseReleased(const OgreBites::MouseButtonEvent& evt) override;
    bool touchMoved(const OgreBites::TouchFingerEvent& evt) override;
    bool touchPressed(const OgreBites::TouchFingerEvent& evt) override;
    bool touchReleased(const OgreBites::TouchFingerEvent& evt) override;
    bool textInput(const OgreBites::TextInputEvent& evt) override;

private:
    void pointerAt(float x, float y, bool held);

    Input& input_;
    _SDL_GameController* pad_ = nullptr;
    std::array<bool, 12> padButtons_{};  // held last poll, in the order of the button table
    float padSteer_ = 0, padDrive_ = 0;
    float dragPixels_ = 0;
    Vec2 pointer_{};
    bool held_ = false;
    bool pressSincePoll_ = false;  // a click inside one frame still shows as held once
    bool polledHeld_ = false;
    bool textInput_ = false;
    int windowWidth_ = 1280, windowHeight_ = 720;
};

}  // namespace engine
