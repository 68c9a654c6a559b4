#pragma once
// Draws what the on-screen services show over the game's UI, on ImGui's foreground
// draw list in the game's own look: the full-screen sample ad (its format, a "Test ad"
// badge, the unit id, a countdown and the close button), the visible banners at their
// anchors, and the consent form with its two answers. Reads the services' state only.
#include "engine/render/DpScale.h"

struct ImDrawList;

namespace engine {

class BannerView;
class Engine;
class UiPainter;
struct FullScreenPresentation;

class ServicesPainter {
public:
    // Uses the fonts `ui` baked.
    explicit ServicesPainter(const UiPainter& ui) : ui_(ui) {}
    // Records this frame's overlay; call after UiPainter::draw has started the frame.
    void draw(const Engine& engine, const DpScale& scale);

private:
    void banner(const BannerView& banner);
    void fullScreenAd(const FullScreenPresentation& ad);
    void consentForm();
    // Draws `text` at `pos` (pixels) in a font of `dp` size; returns its size in pixels.
    Vec2 text(const char* text, Vec2 pos, float dp, unsigned colour, float wrapDp = 0);
    Vec2 measure(const char* text, float dp, float wrapDp = 0) const;
    // A "Test ad" badge with its top-left corner at `pos` (pixels).
    void badge(Vec2 pos, float dp);

    const UiPainter& ui_;
    DpScale scale_;
    ImDrawList* list_ = nullptr;
};

}  // namespace engine
