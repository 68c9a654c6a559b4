/*
 * Turns the scene's canvases into a flat list of draw items and tests points against those items.
 * buildDrawList picks the outermost canvases, sorts them and sends a Walker down each tree, which
 * hands the current frame and clip rectangle to the children and appends to one vector. The order
 * of appending is therefore the draw order, which the event system reads backwards to find the
 * topmost hit.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A canvas nested in another belongs to the outer one's walk; starting from it as well would list
// its graphics twice.
bool hasCanvasAbove(const Object& o) {
    for (Object* p = o.parent(); p; p = p->parent()) {
        if (p->getComponent<Canvas>()) return true;
    }
    return false;
}

class Walker {
public:
    Walker(const Canvas& canvas, std::vector<DrawItem>& out) : canvas_(canvas), out_(out) {}

    // `parent` is the frame of the nearest rect above, carried down so each rect is
    // placed once per walk.
    void visit(const Object& o, const RectFrame& parent, Rect clip) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        RectFrame frame = parent;
        const RectTransform* rect = nullptr;
        const ScrollList* list = nullptr;
        for (const auto& c : o.components()) {
            if (c->isDestroyed()) continue;
            if (auto* r = dynamic_cast<const RectTransform*>(c.get())) rect = r;
            if (auto* l = dynamic_cast<const ScrollList*>(c.get())) list = l;
        }
        // An object that carries a canvas keeps the incoming frame, which for a root is the whole
        // canvas area; its own rect is not applied.
        if (rect && !o.getComponent<Canvas>()) frame = rect->frameIn(parent);
        for (const auto& c : o.components()) {
            auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g && rect && g->enabled() && !g->isDestroyed()) emit(*g, frame, clip);
        }
        // The clip narrows after this object's own graphics are emitted, so it cuts only the
        // children. It is the upright bounding box of the quad, so a rotated list clips to a
        // larger area than its rect.
        if (list && list->enabled() && list->clipsContent && rect) clip = clip.intersect(boundsOf(toScreen(quadOf(frame))));
        for (const Object* child : o.children()) visit(*child, frame, clip);
    }

private:
    Quad toScreen(const Quad& q) const {
        Quad s;
        for (int i = 0; i < 4; ++i) s[i] = canvas_.canvasToScreen(q[i]);
        return s;
    }
    static Quad quadOf(const RectFrame& f) { return f.toCanvas.applyTo(f.rect); }

    void emit(const Graphic& g, const RectFrame& frame, Rect clip) {
        DrawItem item;
        item.object = &g.object();
        item.graphic = &g;
        item.image = dynamic_cast<const Image*>(&g);
        item.text = dynamic_cast<const Text*>(&g);
        item.quad = toScreen(quadOf(frame));
        item.clip = clip;
        Vec2 edge = item.quad[1] - item.quad[0];
        // Window y grows downward, so edge.y is negated to make the angle counter-clockwise. A
        // bottom edge that runs straight up the screen for 100 pixels is (0, -100), and atan2(100,
        // 0) is a quarter turn.
        item.rotation = std::atan2(-edge.y, edge.x);
        // Text follows the rect's own scale too (a control container grown in by a
        // tween), taken along the rect's vertical axis.
        const Affine2& m = frame.toCanvas;
        // (c, d) is where the map sends the local y unit vector, so its length is the vertical
        // scale whatever the rotation.
        item.scale = canvas_.scaleFactor() * std::sqrt(m.c * m.c + m.d * m.d);
        item.color = g.color;
        for (const auto& c : g.object().components()) {
            auto* s = dynamic_cast<const Selectable*>(c.get());
            if (s && s->enabled() && s->tintedGraphic() == &g) {
                item.color = times(g.color, s->tint());
                item.pressed = s->isPressed();
                item.disabled = !s->interactable();
                item.selected = s->isSelected();
            }
        }
        if (item.text) {
            Object* owner = g.object().parent();
            auto* field = owner ? owner->getComponent<InputField>() : nullptr;
            if (!field) field = g.object().getComponent<InputField>();
            // Other texts near the field, such as its placeholder, fail the textComponent
            // comparison and keep caret -1.
            if (field && field->textComponent == item.text && field->isFocused()) item.caret = field->caretPosition();
        }
        out_.push_back(item);
    }

    const Canvas& canvas_;
    std::vector<DrawItem>& out_;
};

float cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

std::vector<DrawItem> buildDrawList(const Engine& engine) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine.active<Canvas>()) {
        if (!hasCanvasAbove(c->object())) canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<DrawItem> items;
    for (const Canvas* c : canvases) {
        // The starting clip is far larger than a real window, so in practice only clipping lists
        // narrow it.
        const Rect window{{-1e9f, -1e9f}, {1e9f, 1e9f}};
        Walker(*c, items).visit(c->object(), c->frame(), window);
    }
    return items;
}

bool hits(const DrawItem& item, Vec2 p) {
    if (!item.clip.contains(p)) return false;
    const Quad& q = item.quad;
    bool anyNegative = false, anyPositive = false;
    for (int i = 0; i < 4; ++i) {
        float s = cross(q[i], q[(i + 1) % 4], p);
        anyNegative |= s < 0;
        anyPositive |= s > 0;
    }
    // A point is outside when two edges see it on opposite sides. Either sign alone is accepted,
    // because the flip to window y reverses the winding, and zero counts as on the edge. A quad
    // collapsed to one point gives zero for every edge and would match everywhere, hence the size
    // test.
    return !(anyNegative && anyPositive) && boundsOf(q).width() > 0 && boundsOf(q).height() > 0;
}

}  // namespace engine
