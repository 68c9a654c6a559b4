#pragma once
// The 2D placement of a UI object inside its parent's rectangle: anchors, pivot, size
// and position. One source of truth for the pose: the anchored position is the x/y of
// the object's Transform local position, the rotation about +Z its local rotation and
// the scale its local scale, so tweens and animators that move Transforms move UI too.
//
// The anchored position is the offset of this rect's pivot from its anchor reference
// point (the point between the anchors that the pivot picks), in canvas units.
#include "engine/core/Component.h"
#include "engine/ui/Geometry2D.h"

namespace engine {

class Canvas;

// A rect in its own space (pivot at the origin) and the map from that space to canvas space.
struct RectFrame {
    Affine2 toCanvas;
    Rect rect;
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};  // size beyond the anchors' span

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    // Anchors at both corners of the parent, no extra size: fills the parent.
    void stretchToParent();

    // The resolved size of the rect, in canvas units.
    Vec2 size() const;
    Rect localRect() const;
    RectFrame frame() const;
    // The frame given the frame of the parent rect (what a walk down the tree has at hand).
    RectFrame frameIn(const RectFrame& parent) const;
    Quad canvasQuad() const;
    bool containsCanvasPoint(Vec2 point) const;
    // The canvas point in this rect's own space (pivot at the origin).
    bool canvasToLocal(Vec2 point, Vec2& local) const;

    // The canvas this rect is drawn on (nearest ancestor with one, or itself).
    Canvas* canvas() const;
    // The rect's centre in window pixels (where a tap on it lands); false off any canvas.
    bool screenCentre(Vec2& out) const;

private:
    RectFrame parentFrame() const;
};

}  // namespace engine
