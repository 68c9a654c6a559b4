/*
 * Resolves anchors, pivot and sizeDelta into a rectangle and a map to canvas space. frame() needs
 * the parent's frame, and parentFrame() asks the nearest ancestor with a rect, so the calls climb
 * until a Canvas answers with its own. Nothing is cached, so a change to an ancestor shows in the
 * next query, at the price of a new climb.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// The angle in radians, read from where the rotation sends the x axis: a quarter turn sends it to
// (0, 1), which gives about 1.57.
float rollOf(const Transform& t) {
    Vec3 r = t.localRotation().rotate(Vec3::right());
    return std::atan2(r.y, r.x);
}

}  // namespace

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({position.x, position.y, p.z});
}

void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    setAnchoredPosition({0, 0});
}

RectFrame RectTransform::parentFrame() const {
    // Ancestors with neither component are skipped, and their transforms do not enter the map.
    for (Object* p = object().parent(); p; p = p->parent()) {
        if (auto* c = p->getComponent<Canvas>()) return c->frame();
        if (auto* r = p->getComponent<RectTransform>()) return r->frame();
    }
    return {};
}

Vec2 RectTransform::size() const {
    if (auto* c = object().getComponent<Canvas>()) return c->size();
    Vec2 parentSize = parentFrame().rect.size();
    return mul(parentSize, anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::localRect() const {
    Vec2 s = size();
    return {mul(pivot, s) * -1.0f, mul(Vec2{1 - pivot.x, 1 - pivot.y}, s)};
}

RectFrame RectTransform::frame() const {
    if (auto* c = object().getComponent<Canvas>()) return c->frame();
    return frameIn(parentFrame());
}

RectFrame RectTransform::frameIn(const RectFrame& parent) const {
    Vec2 ps = parent.rect.size();
    Vec2 lo = parent.rect.min + mul(ps, anchorMin);
    Vec2 hi = parent.rect.min + mul(ps, anchorMax);
    // With a parent 400 wide, anchors 0.25 and 0.75 and pivot 0.5, lo and hi lie 100 and 300 from
    // the left edge and the reference 200. A sizeDelta of 20 then makes the rect 220 wide.
    Vec2 reference = lo + mul(hi - lo, pivot);
    Vec3 s = transform().localScale();
    Affine2 local = Affine2::translation(reference + anchoredPosition()) *
                    Affine2::rotationScale(rollOf(transform()), {s.x, s.y});
    Vec2 size = mul(ps, anchorMax - anchorMin) + sizeDelta;
    Rect rect{mul(pivot, size) * -1.0f, mul(Vec2{1 - pivot.x, 1 - pivot.y}, size)};
    return {parent.toCanvas * local, rect};
}

Quad RectTransform::canvasQuad() const {
    RectFrame f = frame();
    return f.toCanvas.applyTo(f.rect);
}

bool RectTransform::canvasToLocal(Vec2 point, Vec2& local) const {
    RectFrame f = frame();
    Affine2 inverse;
    // When the map has no inverse, as with a zero scale, `local` is left as it was and
    // containsCanvasPoint() answers false.
    if (!f.toCanvas.inverse(inverse)) return false;
    local = inverse.apply(point);
    return true;
}

bool RectTransform::containsCanvasPoint(Vec2 point) const {
    Vec2 local;
    return canvasToLocal(point, local) && localRect().contains(local);
}

Canvas* RectTransform::canvas() const {
    for (Object* o = &object(); o; o = o->parent()) {
        if (auto* c = o->getComponent<Canvas>()) return c;
    }
    return nullptr;
}

bool RectTransform::screenCentre(Vec2& out) const {
    const Canvas* c = canvas();
    if (!c) return false;
    const Quad q = canvasQuad();
    // The mean of the corners is the centre whatever the pivot, roll or scale.
    out = c->canvasToScreen((q[0] + q[1] + q[2] + q[3]) * 0.25f);
    return true;
}

}  // namespace engine
