/*
 * Computes the collider's corners from the RectTransform on the same object.
 */
#include "engine/ui/BoxCollider2D.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool BoxCollider2D::canvasQuad(Quad& out) const {
    auto* rect = object().getComponent<RectTransform>();
    if (!rect) return false;
    RectFrame f = rect->frame();
    Rect box = f.rect;
    // In local units, size 100 x 100 with offset (10, 0) spans (-40, -50) to (60, 50).
    if (!useRectSize) box = {offset - size * 0.5f, offset + size * 0.5f};
    out = f.toCanvas.applyTo(box);
    return true;
}

}  // namespace engine
