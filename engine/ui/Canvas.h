#pragma once
// The root of a UI tree. Its layout is made for a reference resolution (1920 x 1080,
// landscape) and scaled uniformly to the window so that the whole reference area stays
// visible: the scale is the smaller of the two axis ratios and the canvas grows along
// the other axis. Canvases are drawn in ascending sort order, then in creation order.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    int sortOrder = 0;

    // Window pixels per canvas unit.
    float scaleFactor() const;
    // The canvas size in canvas units (at least the reference resolution).
    Vec2 size() const;
    RectFrame frame() const { return {{}, Rect{{0, 0}, size()}}; }

    // Window pixels have their origin at the top-left and +y down; canvas units at the
    // bottom-left and +y up.
    Vec2 screenToCanvas(Vec2 windowPixels) const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;

    // Makes sure the scene has an event system to deliver pointer events.
    // Each canvas makes sure the scene has an event system: when the object carrying it
    // is destroyed (a duplicate service removing itself), the next canvas takes over.
    void awake() override;
    void update() override;
};

}  // namespace engine
