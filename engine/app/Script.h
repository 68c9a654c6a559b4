#pragma once
// A scripted run: a text file of timed actions, one per line, played from the first
// frame on. Blank lines and lines starting with '#' are skipped.
//
//   wait SECONDS          let the game run (frames of 1/60 s; at most a day)
//   watch-ads SECONDS     let the game run, watching every full-screen ad that shows to
//                         its end and then closing it, as a patient player would
//   press KEY             hold a key (Up Down Left Right W A S D Space Escape C Enter
//   release KEY           F11 F12 PadA PadB)
//   tap KEY               press, one frame, release
//   pointer X Y           move the pointer to window pixels
//   pointer PATH          move the pointer to the centre of a widget, by object path
//   pointer-down          press the pointer where it is
//   pointer-up            release it
//   click PATH            pointer to the widget, press, one frame, release, one frame
//   click-ad-close        click the close button of the full-screen ad on screen
//   consent accept|reject click that answer on the consent form on screen
//   type TEXT             type into the selected input field
//   screenshot FILE       write a PNG of the window (skipped in headless runs)
//   prefs FILE            write the saved game's keys and values as JSON
//   quit                  end the run here
//
// Object paths name a root object, then children: "HudCanvas/Panel/ParkButton".
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/PointerRouter.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

struct ScriptAction {
    enum class Kind { WaitFrames, WatchAds, Press, Release, PointerAt, PointerToWidget, PointerToOverlay, PointerDown,
                      PointerUp, Type, Screenshot, Prefs, Quit };
    Kind kind = Kind::WaitFrames;
    int frames = 0;
    Key key = Key::Space;
    Vec2 position{};
    OverlayTarget overlay = OverlayTarget::AdClose;
    std::string text;  // widget path, typed text or file
    // A click's widget must be shown, interactable and not covered when it comes due.
    bool mustBeClickable = false;
    int line = 0;
};

struct Script {
    std::string name;  // the file, for messages
    std::vector<ScriptAction> actions;
};

// Reads a script; on a bad line (a bad number, a word too many) fills `error` with
// "FILE:LINE: what is wrong".
std::optional<Script> parseScript(const std::string& text, const std::string& name, std::string& error);
std::optional<Script> loadScript(const std::filesystem::path& file, std::string& error);

}  // namespace engine
