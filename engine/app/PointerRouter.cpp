/*
 * Decides whether a pointer press belongs to an overlay or to the game, and holds to that until
 * the release. apply() offers a new press to the consent form, then to the ad network, and passes
 * the pointer to Input as held only if no overlay has it. Overlays are placed in dp while the
 * pointer comes in pixels, so a DpScale built from the current window size converts between them.
 */
#include "engine/app/PointerRouter.h"

#include "engine/core/Engine.h"
#include "engine/render/ConsentFormLayout.h"
#include "engine/render/DpScale.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ConsentService.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

DpScale windowScale() {
    return DpScale::forWindow(Screen::width(), Screen::height());
}

Vec2 centre(const ScreenRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Something on screen takes every press: the game behind it cannot be used.
bool overlayIsModal(const Engine& engine) {
    const auto* consent = engine.system<ConsentService>();
    const auto* ads = engine.system<AdNetwork>();
    return (consent && consent->formOnScreen()) || (ads && ads->presentation());
}

}  // namespace

void PointerRouter::reportScreen(Engine& engine) {
    if (auto* ads = engine.system<AdNetwork>()) ads->setScreenSize(windowScale().screenDp());
}

void PointerRouter::routeKeys(Engine& engine) {
    engine.input().setPressesWithheld(overlayIsModal(engine));
}

bool PointerRouter::offerToOverlays(Engine& engine, Vec2 pixels) {
    const DpScale scale = windowScale();
    const Vec2 dp = scale.toDp(pixels);
    if (auto* consent = engine.system<ConsentService>(); consent && consent->formOnScreen()) {
        const ConsentFormLayout form = ConsentFormLayout::forScreen(scale.screenDp());
        if (form.accept.contains(dp))
            consent->answer(ConsentChoice::Accepted);
        else if (form.reject.contains(dp))
            consent->answer(ConsentChoice::Rejected);
        // Also for a press beside both buttons: nothing under the form, ads included, gets to see
        // it.
        return true;
    }
    auto* ads = engine.system<AdNetwork>();
    return ads && ads->tap(dp);
}

void PointerRouter::apply(Engine& engine, Vec2 pixels, bool held) {
    // Only the change from up to down is offered, so a held pointer taps once; held_ must still
    // have its old value here.
    if (held && !held_) captured_ = offerToOverlays(engine, pixels);
    position_ = pixels;
    held_ = held;
    // An overlay that appears in the middle of a press takes it over, and the game sees the
    // pointer as up from this call until a new press.
    if (held && overlayIsModal(engine)) captured_ = true;
    engine.input().setPointer(pixels, held && !captured_);
    if (!held) captured_ = false;
}

std::optional<Vec2> PointerRouter::centreOf(const Engine& engine, OverlayTarget target) {
    const DpScale scale = windowScale();
    if (target == OverlayTarget::AdClose) {
        const auto* ads = engine.system<AdNetwork>();
        const FullScreenPresentation* ad = ads ? ads->presentation() : nullptr;
        if (!ad) return std::nullopt;
        return scale.toPixels(centre(ad->closeButton));
    }
    const auto* consent = engine.system<ConsentService>();
    if (!consent || !consent->formOnScreen()) return std::nullopt;
    // The same layout that offerToOverlays() tests, so a press at the returned point meets the
    // button.
    const ConsentFormLayout form = ConsentFormLayout::forScreen(scale.screenDp());
    return scale.toPixels(
        centre(target == OverlayTarget::ConsentAccept ? form.accept : form.reject));
}

}  // namespace engine
