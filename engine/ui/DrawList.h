#pragma once
// The UI as the renderer reads it: every visible graphic of every active canvas, in
// draw order (canvases by sort order, then each tree depth-first, parents before
// children, so later items are drawn on top). Building the list changes nothing.
#include <vector>

#include "engine/ui/Geometry2D.h"

namespace engine {

class Engine;
class Graphic;
class Image;
class Object;
class Text;

struct DrawItem {
    const Object* object = nullptr;
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // set for images
    const Text* text = nullptr;    // set for texts; runs() gives the sized pieces
    Quad quad{};                   // window pixels: bottom-left, bottom-right, top-right, top-left of the rect
    Rect clip{};                   // window pixels: draw only inside
    float rotation = 0;            // radians, counter-clockwise as seen on screen
    float scale = 1;               // window pixels per canvas unit at this rect, its scale included
                                   // (font sizes are canvas units)
    Color color{};                 // the graphic's colour times its widget's state tint
    bool pressed = false;
    bool disabled = false;
    bool selected = false;
    int caret = -1;                // caret index of the input field being edited, else -1
};

std::vector<DrawItem> buildDrawList(const Engine& engine);

// True when the window-pixel point lies inside the item's quad and clip.
bool hits(const DrawItem& item, Vec2 windowPixels);

}  // namespace engine
