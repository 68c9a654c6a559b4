#pragma once
// Draws the engine's UI (its read-only draw list) with Dear ImGui through Ogre's
// ImGui overlay, as the game's own interface: no ImGui windows, only shapes and text
// on the background draw list. Images fill their quads with their colour or picture
// (cut by their fill amount), texts use DejaVu Sans at any size, a focused input
// field shows a blinking caret.
#include <filesystem>
#include <memory>

#include "engine/render/PictureAtlas.h"
#include "engine/render/Textures.h"

struct ImFont;

namespace Ogre {
class ImGuiOverlay;
}

namespace engine {

class Engine;
struct DrawItem;

class UiPainter {
public:
    explicit UiPainter(std::filesystem::path picturesFolder);
    ~UiPainter();
    // Makes the overlay and bakes the font atlas, with every picture of the folder in
    // it; once, before the first frame.
    void init();
    // Starts the overlay's frame and records the UI; it is drawn by the next render.
    void draw(const Engine& engine);
    void release() { pictures_.release(); }
    // The baked font that draws text of `pixels` size best.
    ImFont* fontFor(float pixels) const;

private:
    void image(const DrawItem& item);
    void text(const DrawItem& item);

    std::filesystem::path picturesFolder_;
    PictureAtlas atlas_;
    Textures pictures_;  // pictures that were not in the atlas
    Ogre::ImGuiOverlay* overlay_ = nullptr;  // owned by Ogre's overlay manager
    ImFont* fonts_[3] = {};                  // baked at kFontSizes
};

}  // namespace engine
