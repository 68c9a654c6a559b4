#pragma once
// Plays a script against a running engine: before each frame it performs the actions
// that are due, until a wait or the end. Its pointer reaches the game through the
// overlays, as the player's does. Screenshots and the saved-game dump go
// through hooks, since only the runner knows the window and the store's file.
#include <functional>
#include <string>

#include "engine/app/PointerRouter.h"
#include "engine/app/Script.h"

namespace engine {

class Engine;
class Object;

struct ScriptHooks {
    // Each returns false when it failed (the player then stops with an error).
    std::function<bool(const std::string& file)> screenshot;
    std::function<bool(const std::string& file)> dumpPrefs;
};

class ScriptPlayer {
public:
    ScriptPlayer(Script script, ScriptHooks hooks);

    // Runs the actions due before this frame. False once the script has ended.
    bool beforeFrame(Engine& engine);
    bool failed() const { return failed_; }
    // The runner fills in what it can do (a windowed run adds screenshots).
    ScriptHooks& hooks() { return hooks_; }

    // The window-pixel centre of the widget at `path`; false when there is none.
    static bool widgetCentre(const Engine& engine, const std::string& path, Vec2& out);

private:
    static const Object* widgetAt(const Engine& engine, const std::string& path, Vec2& centre);
    // Why a press at the widget's centre would not reach it in the game's UI ("is
    // hidden"), or "". The overlays come first, as for the player's pointer.
    static std::string whyNotClickable(const Object& widget, Vec2 centre);
    bool perform(Engine& engine, const ScriptAction& action);
    static void closeWatchedAd(Engine& engine);
    bool fail(const ScriptAction& action, const std::string& what);

    Script script_;
    ScriptHooks hooks_;
    PointerRouter pointer_;
    std::size_t next_ = 0;
    int waiting_ = 0;
    bool watchingAds_ = false;  // the current wait closes ads once watched to the end
    bool failed_ = false;
    bool ended_ = false;
};

}  // namespace engine
