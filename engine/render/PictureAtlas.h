#pragma once
// Every picture of the UI's folder packed at start-up into ImGui's font atlas, next to
// the glyphs, so that text, plain shapes and pictures all draw from one texture and
// the UI breaks its draw calls only where a clip rectangle changes. A picture that is
// not in the folder at start-up is not here; the painter draws it from a texture of
// its own.
#include <OgreTexture.h>
#include <imgui.h>

#include <filesystem>
#include <map>
#include <string>

namespace engine {

class PictureAtlas {
public:
    struct Place {
        ImVec2 uvMin, uvMax;                 // the picture's corners in the atlas, top left first
        ImVec2 at(float u, float v) const {  // u right, v down, both 0..1
            return {uvMin.x + (uvMax.x - uvMin.x) * u, uvMin.y + (uvMax.y - uvMin.y) * v};
        }
    };

    // Makes room for each PNG file of the folder; before the atlas is built.
    void reserve(ImFontAtlas& atlas, const std::filesystem::path& folder);
    // Builds the atlas with the glyphs and the reserved rooms and makes `texture` hold
    // it: wide, only as tall as it is filled and without mipmaps (the UI samples it
    // unscaled). The glyphs are written from their one-byte coverage a band of rows at
    // a time and the pictures into their rooms, so no full-size RGBA copy is made.
    void paint(ImFontAtlas& atlas, Ogre::Texture& texture);
    const Place* find(const std::string& name) const;
    std::size_t size() const { return places_.size(); }

private:
    struct Waiting {
        std::filesystem::path file;
        int rect = -1;
    };
    std::map<std::string, Waiting> waiting_;
    std::map<std::string, Place> places_;
};

}  // namespace engine
