#pragma once
// The player's pointer, handed to whatever lies on top. A press goes first to the
// consent form's buttons while the form is on screen (any other press on it is
// swallowed), then to a full-screen ad (its close button closes it, any other press is
// swallowed), then to the banners (a press on one is a click), and otherwise to the
// game's UI. A press an overlay took stays away from the game until it is released.
// It also tells the ad network the window's size in dp, since banners and ads are
// placed in dp.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Engine;

// What a script can point at on the overlays.
enum class OverlayTarget { AdClose, ConsentAccept, ConsentReject };

class PointerRouter {
public:
    // Feeds the pointer (window pixels) into the overlays and the engine's Input.
    void apply(Engine& engine, Vec2 pixels, bool held);
    Vec2 position() const { return position_; }
    bool held() const { return held_; }
    // True while the held pointer belongs to an overlay (the drag axis is not the game's).
    bool captured() const { return captured_; }

    // Gives the ad network the window's size in dp; once a frame, before the game runs.
    static void reportScreen(Engine& engine);
    // Withholds key presses from the game while an overlay takes every press; once a
    // frame, before the game runs.
    static void routeKeys(Engine& engine);
    // The window-pixel centre of `target`; nothing when it is not on screen.
    static std::optional<Vec2> centreOf(const Engine& engine, OverlayTarget target);

private:
    // A new press at `pixels`: true when an overlay took it.
    static bool offerToOverlays(Engine& engine, Vec2 pixels);

    Vec2 position_{};
    bool held_ = false;
    bool captured_ = false;
};

}  // namespace engine
