#include "engine/app/ScriptPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

ScriptPlayer::ScriptPlayer(Script script, ScriptHooks hooks) : script_(std::move(script)), hooks_(std::move(hooks)) {}

const Object* ScriptPlayer::widgetAt(const Engine& engine, const std::string& path, Vec2& centre) {
    std::string rootName = path.substr(0, path.find('/'));
    std::string rest = path.size() > rootName.size() ? path.substr(rootName.size() + 1) : "";
    for (Object* root : engine.roots()) {
        if (root->name != rootName || root->isDestroyed()) continue;
        Object* o = rest.empty() ? root : root->find(rest);
        RectTransform* rect = o ? o->getComponent<RectTransform>() : nullptr;
        if (rect && rect->screenCentre(centre)) return o;
    }
    return nullptr;
}

bool ScriptPlayer::widgetCentre(const Engine& engine, const std::string& path, Vec2& out) {
    return widgetAt(engine, path, out) != nullptr;
}

std::string ScriptPlayer::whyNotClickable(const Object& widget, Vec2 centre) {
    if (!widget.activeInHierarchy()) return "is hidden";
    const auto* selectable = widget.getComponent<Selectable>();
    if (selectable && (!selectable->isActiveAndEnabled() || !selectable->interactable()))
        return "is not interactable";
    const EventSystem* events = EventSystem::current();
    const Object* hit = events ? events->raycast(centre) : nullptr;
    if (!hit) return selectable ? "does not take presses at its centre" : "";
    for (const Object* o = hit; o; o = o->parent()) {
        if (o == &widget) return "";  // the widget itself or one of its parts
    }
    return "is covered by \"" + hit->name + "\"";
}

bool ScriptPlayer::fail(const ScriptAction& a, const std::string& what) {
    Log::error(script_.name + ":" + std::to_string(a.line) + ": " + what);
    failed_ = true;
    return false;
}

void ScriptPlayer::closeWatchedAd(Engine& engine) {
    auto* ads = engine.system<AdNetwork>();
    const FullScreenPresentation* ad = ads ? ads->presentation() : nullptr;
    if (ad && ad->watchedToEnd()) ads->pressClose();
}

bool ScriptPlayer::beforeFrame(Engine& engine) {
    if (ended_) return false;
    if (waiting_ > 0) {
        --waiting_;
        if (watchingAds_) closeWatchedAd(engine);
        return true;
    }
    while (next_ < script_.actions.size()) {
        const ScriptAction& a = script_.actions[next_++];
        bool watch = a.kind == ScriptAction::Kind::WatchAds;
        if ((a.kind == ScriptAction::Kind::WaitFrames || watch) && a.frames > 0) {
            waiting_ = a.frames - 1;
            watchingAds_ = watch;
            if (watch) closeWatchedAd(engine);
            return true;
        }
        if (!perform(engine, a)) {
            ended_ = true;
            return false;
        }
    }
    ended_ = true;
    return false;
}

bool ScriptPlayer::perform(Engine& engine, const ScriptAction& a) {
    Input& input = engine.input();
    using K = ScriptAction::Kind;
    switch (a.kind) {
    case K::WaitFrames:
    case K::WatchAds: return true;
    case K::Press: input.setKey(a.key, true); return true;
    case K::Release: input.setKey(a.key, false); return true;
    case K::PointerAt: pointer_.apply(engine, a.position, pointer_.held()); return true;
    case K::PointerToWidget: {
        Vec2 centre;
        const Object* widget = widgetAt(engine, a.text, centre);
        if (!widget) return fail(a, "no widget at \"" + a.text + "\"");
        if (a.mustBeClickable) {
            std::string why = whyNotClickable(*widget, centre);
            if (!why.empty()) return fail(a, "cannot click \"" + a.text + "\": it " + why);
        }
        pointer_.apply(engine, centre, pointer_.held());
        return true;
    }
    case K::PointerToOverlay: {
        auto centre = PointerRouter::centreOf(engine, a.overlay);
        if (!centre) {
            return fail(a, a.overlay == OverlayTarget::AdClose ? "no full-screen ad on screen" : "no consent form on screen");
        }
        pointer_.apply(engine, *centre, pointer_.held());
        return true;
    }
    case K::PointerDown: pointer_.apply(engine, pointer_.position(), true); return true;
    case K::PointerUp: pointer_.apply(engine, pointer_.position(), false); return true;
    case K::Type:
        if (!EventSystem::current()) return fail(a, "no UI to type into");
        EventSystem::current()->sendText(a.text);
        return true;
    case K::Screenshot:
        if (!hooks_.screenshot) {
            Log::warning(script_.name + ":" + std::to_string(a.line) + ": screenshot skipped, no window in this run");
            return true;
        }
        return hooks_.screenshot(a.text) || fail(a, "could not write the screenshot " + a.text);
    case K::Prefs:
        if (!hooks_.dumpPrefs) return fail(a, "this run cannot dump the saved game");
        return hooks_.dumpPrefs(a.text) || fail(a, "could not write " + a.text);
    case K::Quit: ended_ = true; return false;
    }
    return true;
}

}  // namespace engine
