/*
 * Paints the ads and the consent form as shapes and text on ImGui's foreground draw list. draw
 * stores the scale and the list that the other methods use, so it has to run before them, then
 * asks the engine for each service and paints what that service has on screen. The list paints in
 * the order of the calls: banners first, the full-screen ad over them, the consent form on top.
 * Sizes start in dp and become pixels through scale_, while positions handed to text and badge are
 * already pixels.
 */
#include "engine/render/ServicesPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ConsentFormLayout.h"
#include "engine/render/UiPainter.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/BannerView.h"
#include "engine/services/ConsentService.h"

namespace engine {
namespace {

constexpr ImU32 kAdBackdrop = IM_COL32(16, 20, 28, 255);
constexpr ImU32 kCard = IM_COL32(250, 250, 252, 255);
constexpr ImU32 kInk = IM_COL32(33, 33, 33, 255);
constexpr ImU32 kMuted = IM_COL32(110, 114, 120, 255);
constexpr ImU32 kWhite = IM_COL32(255, 255, 255, 255);
constexpr ImU32 kBadge = IM_COL32(255, 202, 40, 255);
constexpr ImU32 kTrack = IM_COL32(224, 224, 224, 255);
constexpr ImU32 kCloseDisc = IM_COL32(33, 33, 33, 235);
constexpr ImU32 kBannerAccent = IM_COL32(21, 101, 192, 255);
constexpr ImU32 kBannerEdge = IM_COL32(189, 189, 189, 255);
// Alpha 150 of 255 covers about 59 percent, so the game still shows through behind the form.
constexpr ImU32 kConsentDim = IM_COL32(0, 0, 0, 150);
constexpr ImU32 kConsentCard = IM_COL32(255, 255, 255, 255);
constexpr ImU32 kConsentBody = IM_COL32(80, 84, 90, 255);
constexpr ImU32 kAccept = IM_COL32(26, 115, 232, 255);
constexpr ImU32 kReject = IM_COL32(232, 234, 237, 255);

// The colour of the sample creative tells the formats apart at a glance.
ImU32 creativeColour(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return IM_COL32(0, 137, 123, 255);
        case AdFormat::Rewarded:
            return IM_COL32(106, 27, 154, 255);
        case AdFormat::RewardedInterstitial:
            return IM_COL32(194, 24, 91, 255);
        case AdFormat::AppOpen:
            return IM_COL32(230, 81, 0, 255);
        case AdFormat::Banner:
            return kBannerAccent;
    }
    // Reached just for a value outside the enumerators above; with no default in the switch,
    // compilers can warn when a new format lacks a case.
    return kBannerAccent;
}

ImVec2 im(Vec2 v) {
    return {v.x, v.y};
}
ImVec2 topLeft(const ScreenRect& r) {
    return {r.x, r.y};
}
ImVec2 bottomRight(const ScreenRect& r) {
    return {r.x + r.width, r.y + r.height};
}

// Whole amounts print without decimals, others with one: 10 gives "10" and 2.46 gives "2.5".
std::string whole(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, v == std::floor(v) ? "%.0f" : "%.1f", v);
    return buf;
}

std::string countdown(const FullScreenPresentation& ad) {
    // Rounding up makes 4.2 seconds read "5 s", so "0 s" doesn't appear while time is left.
    std::string seconds = std::to_string(static_cast<int>(std::ceil(ad.remainingSeconds()))) + " s";
    // Rewarded ads return inside this branch, so they never show the "Finished" text, even when
    // watched to the end.
    if (ad.rewarded) {
        if (ad.rewardEarned)
            return "Reward earned: " + whole(ad.reward.amount) + " " + ad.reward.type;
        return "Reward in " + seconds;
    }
    return ad.watchedToEnd() ? "Finished: close the ad to go back" : "Ends in " + seconds;
}

}  // namespace

// The size is in pixels though the arguments are in dp. FLT_MAX sets no limit on the line width,
// and a wrap width of 0 turns wrapping off in ImGui.
Vec2 ServicesPainter::measure(const char* s, float dp, float wrapDp) const {
    float px = scale_.toPixels(dp);
    ImVec2 size = ui_.fontFor(px)->CalcTextSizeA(px, FLT_MAX, scale_.toPixels(wrapDp), s);
    return {size.x, size.y};
}

// Measures with the same font and wrap width it drew with, so callers can place the next line from
// the returned height.
Vec2 ServicesPainter::text(const char* s, Vec2 pos, float dp, unsigned colour, float wrapDp) {
    float px = scale_.toPixels(dp);
    list_->AddText(ui_.fontFor(px), px, im(pos), colour, s, nullptr, scale_.toPixels(wrapDp));
    return measure(s, dp, wrapDp);
}

void ServicesPainter::badge(Vec2 pos, float dp) {
    const char* label = "Test ad";
    Vec2 size = measure(label, dp);
    // The padding follows the text size: at 12 dp it is 4.8 dp left and right and half of that
    // above and below.
    float pad = scale_.toPixels(dp * 0.4f);
    list_->AddRectFilled(im(pos), {pos.x + size.x + 2 * pad, pos.y + size.y + pad}, kBadge,
                         pad * 0.8f);
    text(label, {pos.x + pad, pos.y + pad / 2}, dp, kInk);
}

void ServicesPainter::draw(const Engine& engine, const DpScale& scale) {
    scale_ = scale;
    list_ = ImGui::GetForegroundDrawList();
    // An engine without this service simply draws no ads; the consent form is checked on its own.
    if (const auto* ads = engine.system<AdNetwork>()) {
        for (const auto& b : ads->visibleBanners()) banner(*b);
        if (const FullScreenPresentation* ad = ads->presentation()) fullScreenAd(*ad);
    }
    if (const auto* consent = engine.system<ConsentService>(); consent && consent->formOnScreen())
        consentForm();
}

void ServicesPainter::banner(const BannerView& b) {
    const ScreenRect r = scale_.toPixels(b.rect());
    const float u = scale_.pixelsPerDp();
    const std::string size =
        std::to_string(b.size().width) + " x " + std::to_string(b.size().height);
    list_->AddRectFilled(topLeft(r), bottomRight(r), kCard);
    // The edge scales with the density but stays at least one pixel wide.
    list_->AddRect(topLeft(r), bottomRight(r), kBannerEdge, 0, 0, std::max(1.0f, u));
    // A banner 50 dp high takes this branch, one 250 dp high the block layout below.
    if (b.size().height <= 60) {  // a strip: accent, badge, name and unit id, size on the right
        list_->AddRectFilled(topLeft(r), {r.x + 6 * u, r.y + r.height}, kBannerAccent);
        badge({r.x + 14 * u, r.y + (r.height - 19 * u) / 2}, 12);
        float x = r.x + 80 * u;
        text("Sample banner", {x, r.y + 7 * u}, 17, kInk);
        text(b.unitId().c_str(), {x, r.y + 29 * u}, 11, kMuted);
        // Measured before drawing, because the text is aligned to the right edge with a 10 dp
        // margin.
        Vec2 s = measure(size.c_str(), 12);
        text(size.c_str(), {r.x + r.width - s.x - 10 * u, r.y + (r.height - s.y) / 2}, 12, kMuted);
        return;
    }
    // A block: a coloured creative with the name, then the size and unit id below it.
    const float band = r.height * 0.6f;
    // The accent fills the top 60 percent: of a block 250 dp high that is 150, leaving 100 for the
    // two lines of text.
    list_->AddRectFilled(topLeft(r), {r.x + r.width, r.y + band}, kBannerAccent);
    Vec2 name = measure("Sample banner", 24);
    text("Sample banner", {r.x + (r.width - name.x) / 2, r.y + (band - name.y) / 2}, 24, kWhite);
    badge({r.x + 10 * u, r.y + 10 * u}, 12);
    text(size.c_str(), {r.x + 14 * u, r.y + band + 14 * u}, 16, kInk);
    text(b.unitId().c_str(), {r.x + 14 * u, r.y + band + 40 * u}, 11, kMuted);
}

void ServicesPainter::fullScreenAd(const FullScreenPresentation& ad) {
    const Vec2 screen = scale_.screenDp();
    const float u = scale_.pixelsPerDp();
    list_->AddRectFilled({0, 0}, im(scale_.toPixels(screen)), kAdBackdrop);

    // The card is at most 560 x 300 dp and keeps 48 dp free at the sides and 40 above and below. A
    // 640 x 360 dp screen gives a card of 544 x 280 at (48, 40).
    const float w = std::min(560.0f, screen.x - 96), h = std::min(300.0f, screen.y - 80);
    const ScreenRect card =
        scale_.toPixels(ScreenRect{(screen.x - w) / 2, (screen.y - h) / 2, w, h});
    // From here on the measures are pixels, as card is already converted.
    const float band = card.height * 0.55f, pad = 18 * u, radius = 10 * u;
    const ImU32 colour = creativeColour(ad.format);
    list_->AddRectFilled(topLeft(card), bottomRight(card), kCard, radius);
    list_->AddRectFilled(topLeft(card), {card.x + card.width, card.y + band}, colour, radius,
                         ImDrawFlags_RoundCornersTop);

    Vec2 title = measure(ad.title.c_str(), 30);
    // The title sits above the band's middle to leave room for the note. A title 30 dp high spans
    // from 24 above the middle to 6 below it; the note starts 8 dp further down, so the pair is
    // roughly centred.
    const float titleY = card.y + band / 2 - title.y * 0.8f;
    text(ad.title.c_str(), {card.x + (card.width - title.x) / 2, titleY}, 30, kWhite);
    const char* note = "A sample ad of this game's own. Nothing is sold here.";
    Vec2 n = measure(note, 14);
    text(note, {card.x + (card.width - n.x) / 2, titleY + title.y + 8 * u}, 14,
         IM_COL32(255, 255, 255, 220));
    badge({card.x + 12 * u, card.y + 12 * u}, 13);

    // The countdown, the unit id right of it when both fit with a gap, else on its own
    // line under the countdown's lines.
    float y = card.y + band + pad;
    const std::string count = countdown(ad);
    const Vec2 countSize = text(count.c_str(), {card.x + pad, y}, 20, kInk);
    const Vec2 id = measure(ad.unitId.c_str(), 12);
    const float idX = card.x + card.width - pad - id.x;
    // On a card 544 dp wide with a unit id of 150, the id starts 376 from the card's left edge, so
    // the countdown may be up to 376 - 18 - 24 = 334 dp wide.
    const bool idBeside = card.x + pad + countSize.x + 24 * u <= idX;
    // The 6 dp drop brings the small id near the bottom of the taller countdown line.
    if (idBeside) text(ad.unitId.c_str(), {idX, y + 6 * u}, 12, kMuted);
    y += countSize.y + 4 * u;
    // Once the reward is earned this warning would be untrue, so the line goes away and the unit
    // id, if below, moves up.
    if (ad.rewarded && !ad.rewardEarned) {
        // text draws at the current y first; its returned height then moves y under the line.
        y += text("Closing before the end pays nothing.", {card.x + pad, y}, 13, kMuted).y + 4 * u;
    }
    if (!idBeside) text(ad.unitId.c_str(), {card.x + pad, y}, 12, kMuted);

    // How much of the ad has played.
    const float barY = card.y + card.height - pad - 8 * u;
    // Of 30 seconds, 7.5 played gives 0.25. A duration of 0 counts as fully played, which avoids
    // dividing by zero, and the clamp keeps the bar inside its track.
    const float played = ad.durationSeconds > 0
                             ? std::clamp(float(ad.elapsedSeconds / ad.durationSeconds), 0.0f, 1.0f)
                             : 1;
    list_->AddRectFilled({card.x + pad, barY}, {card.x + card.width - pad, barY + 8 * u}, kTrack,
                         4 * u);
    list_->AddRectFilled({card.x + pad, barY},
                         {card.x + pad + (card.width - 2 * pad) * played, barY + 8 * u}, colour,
                         4 * u);

    // The close button: a disc with a cross, at the network's close rectangle.
    const ScreenRect close = scale_.toPixels(ad.closeButton);
    const ImVec2 c{close.x + close.width / 2, close.y + close.height / 2};
    // The shorter side sets the radius, so the disc stays inside a rectangle that isn't square.
    // With a radius of 20 the cross reaches 8 each way from the centre along both axes.
    const float r = std::min(close.width, close.height) / 2, arm = r * 0.4f;
    list_->AddCircleFilled(c, r, kCloseDisc, 32);
    // The faint ring sets the dark disc off from the dark backdrop.
    list_->AddCircle(c, r, IM_COL32(255, 255, 255, 90), 32, std::max(1.0f, u));
    list_->AddLine({c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, kWhite, 3 * u);
    list_->AddLine({c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, kWhite, 3 * u);
}

void ServicesPainter::consentForm() {
    // Computed anew each time the form is drawn, so the form follows a change of screen size.
    const ConsentFormLayout l = ConsentFormLayout::forScreen(scale_.screenDp());
    const float u = scale_.pixelsPerDp();
    list_->AddRectFilled({0, 0}, im(scale_.toPixels(scale_.screenDp())), kConsentDim);
    const ScreenRect card = scale_.toPixels(l.card);
    list_->AddRectFilled(topLeft(card), bottomRight(card), kConsentCard, 12 * u);

    const ScreenRect title = scale_.toPixels(l.title), body = scale_.toPixels(l.body);
    text(ConsentForm::title, {title.x, title.y}, ConsentFormLayout::kTitleSize, kInk);
    // The wrap width comes from l.body, in dp, because text converts it itself; body.width is in
    // pixels and would be scaled twice.
    text(ConsentForm::body, {body.x, body.y}, ConsentFormLayout::kBodySize, kConsentBody,
         l.body.width);

    // Takes its rectangle in dp and centres the label by its measured size, so labels of different
    // length need no offsets of their own.
    auto button = [&](const ScreenRect& dp, const char* label, ImU32 fill, ImU32 ink) {
        const ScreenRect r = scale_.toPixels(dp);
        list_->AddRectFilled(topLeft(r), bottomRight(r), fill, 8 * u);
        Vec2 s = measure(label, ConsentFormLayout::kButtonTextSize);
        text(label, {r.x + (r.width - s.x) / 2, r.y + (r.height - s.y) / 2},
             ConsentFormLayout::kButtonTextSize, ink);
    };
    button(l.reject, "Reject", kReject, kAccept);
    button(l.accept, "Accept", kAccept, kWhite);
}

}  // namespace engine
