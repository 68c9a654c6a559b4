/*
 * Turns window events and game controller state into the engine's Input. The event callbacks run
 * as events arrive: they set keys at once and feed mouse and touch through pointerAt, which adds
 * up the drag and notes presses. Once a frame poll reads the controller, publishes the drag and
 * the held state gathered since the last poll, then clears what it gathered. While a text field is
 * being edited, key presses go to the EventSystem instead, apart from Escape, F11 and F12.
 */
#include "engine/render/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Letters and digits other than the game's own, in the order of the Key enum.
constexpr Key kLetters[] = {Key::B, Key::E, Key::F, Key::G, Key::H, Key::I, Key::J, Key::K, Key::L, Key::M, Key::N,
                            Key::O, Key::P, Key::Q, Key::R, Key::T, Key::U, Key::V, Key::X, Key::Y, Key::Z};

// Digits map by offset, so Num0 to Num9 must stay consecutive in the Key enum: SDLK_3 is Num0 + 3.
// Letters in kLetters are matched through the first character of keyName, which must be the
// capital letter: for E, 'E' - 'A' is 4 and SDLK_a + 4 is SDLK_e. The switch covers the remaining
// five letters and the special keys; an unknown key gives nullopt and is ignored by the callers.
std::optional<Key> keyOf(int sym) {
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (sym - SDLK_0));
    for (Key letter : kLetters) {
        if (sym == SDLK_a + (keyName(letter)[0] - 'A')) return letter;
    }
    switch (sym) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_c: return Key::C;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_F11: return Key::F11;
    case SDLK_F12: return Key::F12;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    default: return std::nullopt;
    }
}

// Left, Right and Enter are also in keyOf, so keyPressed has to ask this function first while a
// field is being edited.
std::optional<EditKey> editKeyOf(int sym) {
    switch (sym) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Submit;
    default: return std::nullopt;
    }
}

// The row number is also the index into padButtons_, which remembers each button's last state.
constexpr std::pair<SDL_GameControllerButton, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadDpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadDpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadDpadRight},
};

// A new row needs padButtons_ in the header enlarged too, or poll would index past its end.
static_assert(std::size(kPadButtons) == 12, "SdlInput keeps one held flag per pad button");

// SDL gives -32768 to 32767, so the lowest value divides to just under -1 and needs the clamp. A
// raw 4915 falls in the dead zone and gives 0, while 4916 passes as about 0.15; values past the
// zone are not rescaled.
float axis(SDL_GameController* pad, SDL_GameControllerAxis a) {
    float v = SDL_GameControllerGetAxis(pad, a) / 32767.0f;
    return std::fabs(v) < 0.15f ? 0.0f : std::clamp(v, -1.0f, 1.0f);  // dead zone
}

}  // namespace

SdlInput::SdlInput(Input& input) : input_(input) {
    // A failure costs just the controller, so it is logged and construction goes on.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::warning(std::string("no game controller support: ") + SDL_GetError());
    }
    // Brings SDL in line with textInput_, which starts false; setTextInput skips calls that change
    // nothing.
    SDL_StopTextInput();
}

SdlInput::~SdlInput() {
    if (pad_) SDL_GameControllerClose(pad_);
}

void SdlInput::poll(int width, int height) {
    // Kept for the touch callbacks, which get positions as fractions of the window.
    windowWidth_ = width;
    windowHeight_ = height;
    if (pad_ && !SDL_GameControllerGetAttached(pad_)) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        Log::debug("game controller disconnected");
    }
    if (!pad_) {
        // The first controller that opens is kept until it detaches. With none connected this
        // search runs again each poll, so one plugged in later is picked up.
        for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) {
            if (!SDL_IsGameController(i)) continue;
            pad_ = SDL_GameControllerOpen(i);
            if (pad_) Log::debug(std::string("game controller: ") + SDL_GameControllerName(pad_));
        }
    }
    padSteer_ = padDrive_ = 0;
    if (pad_) {
        padSteer_ = axis(pad_, SDL_CONTROLLER_AXIS_LEFTX);
        // Both triggers fully down cancel out: 1 - 1 = 0.
        padDrive_ = axis(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) - axis(pad_, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        for (std::size_t i = 0; i < std::size(kPadButtons); ++i) {
            const bool down = SDL_GameControllerGetButton(pad_, kPadButtons[i].first);
            // Input hears of changes alone, not of a button that stays down.
            if (down != padButtons_[i]) input_.setKey(kPadButtons[i].second, down);
            padButtons_[i] = down;
        }
    }
    // The drag axis counts reference-canvas pixels / 20, like a mouse axis.
    float scale = std::min(width / 1920.0f, height / 1080.0f);
    // In a 1280 x 720 window the scale is 2/3, so a 40 pixel drag gives 40 / (2/3) / 20 = 3. A
    // window of zero size gives 0 instead of a division by zero.
    input_.setDragAxis(scale > 0 ? dragPixels_ / scale / 20.0f : 0);
    dragPixels_ = 0;
    // A press and release between two polls leaves held_ false, but pressSincePoll_ still reports
    // it as held until the next poll.
    polledHeld_ = held_ || pressSincePoll_;
    pressSincePoll_ = false;
}

void SdlInput::setTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

bool SdlInput::keyPressed(const OgreBites::KeyboardEvent& evt) {
    if (textInput_) {
        // While a field is being edited, keys edit it instead of driving.
        if (auto edit = editKeyOf(evt.keysym.sym); edit && EventSystem::current()) {
            EventSystem::current()->sendKey(*edit);
            return true;
        }
        // Swallows the other keys, so typing a W doesn't also drive.
        if (evt.keysym.sym != SDLK_ESCAPE && evt.keysym.sym != SDLK_F11 && evt.keysym.sym != SDLK_F12) return true;
    }
    if (evt.repeat) return true;
    if (auto key = keyOf(evt.keysym.sym)) input_.setKey(*key, true);
    return true;
}

bool SdlInput::keyReleased(const OgreBites::KeyboardEvent& evt) {
    // Releases pass even during editing; otherwise a key held when the field opened would stay
    // down in Input.
    if (auto key = keyOf(evt.keysym.sym)) input_.setKey(*key, false);
    return true;
}

void SdlInput::pointerAt(float x, float y, bool held) {
    // Both the old and the new state must be held, so the jump to a new touch point is no drag.
    // Pressing at 100, moving to 130 and releasing at 135 counts 30. held_ and pointer_ must be
    // overwritten after these tests.
    if (held_ && held) dragPixels_ += x - pointer_.x;
    if (held && !held_) pressSincePoll_ = true;
    pointer_ = {x, y};
    held_ = held;
}

bool SdlInput::mouseMoved(const OgreBites::MouseMotionEvent& evt) {
    // Passing held_ back keeps the button state, so a move counts as drag just while the button is
    // down.
    pointerAt(float(evt.x), float(evt.y), held_);
    return true;
}

bool SdlInput::mousePressed(const OgreBites::MouseButtonEvent& evt) {
    if (evt.button == OgreBites::BUTTON_LEFT) pointerAt(float(evt.x), float(evt.y), true);
    return true;
}

bool SdlInput::mouseReleased(const OgreBites::MouseButtonEvent& evt) {
    if (evt.button == OgreBites::BUTTON_LEFT) pointerAt(float(evt.x), float(evt.y), false);
    return true;
}

// Touch positions come normalised to the window.
bool SdlInput::touchMoved(const OgreBites::TouchFingerEvent& evt) {
    pointerAt(evt.x * windowWidth_, evt.y * windowHeight_, true);
    return true;
}

bool SdlInput::touchPressed(const OgreBites::TouchFingerEvent& evt) {
    pointerAt(evt.x * windowWidth_, evt.y * windowHeight_, true);
    return true;
}

bool SdlInput::touchReleased(const OgreBites::TouchFingerEvent& evt) {
    pointerAt(evt.x * windowWidth_, evt.y * windowHeight_, false);
    return true;
}

bool SdlInput::textInput(const OgreBites::TextInputEvent& evt) {
    if (textInput_ && EventSystem::current() && evt.chars) EventSystem::current()->sendText(evt.chars);
    return true;
}

}  // namespace engine
