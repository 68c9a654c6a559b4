/*
 * Packs PNG files into ImGui's font atlas in two steps and then tells where each one lies. First
 * reserve reads the file headers and asks the atlas for a rectangle per picture, noted in waiting_
 * under the file name without its extension. Then paint builds the atlas, uploads the glyphs,
 * decodes each waiting picture into its rectangle and records its texture coordinates in places_.
 * Until paint has run find knows no picture, and one that could not be read or placed stays
 * unknown.
 */
#include "engine/render/PictureAtlas.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// 2048 texels is within every GL 3 driver's limit; this wide, the pictures pack with
// little waste and the atlas is about 1000 rows tall.
constexpr int kAtlasWidth = 2048;
constexpr int kBandRows = 64;  // rows of glyph coverage expanded to RGBA per upload

bool readPicture(const std::filesystem::path& file, Ogre::Image& image) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    try {
        // The false leaves ownership with this function: the stream lives on the stack and Ogre
        // must not delete it.
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(&in, false));
        image.load(stream, "png");
        return true;
    } catch (const Ogre::Exception& e) {
        Log::warning("picture " + file.string() + " cannot be read: " + e.getDescription());
        return false;
    }
}

// Only the size is needed to make room: the PNG header holds it.
bool pictureSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    // An 8-byte signature, a 4-byte chunk length and a 4-byte chunk type come first, which puts
    // the width at byte 16 and the height at byte 20.
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, head)) return false;
    auto big = [&](int at) {
        // PNG stores numbers with the high byte first: 00 00 02 80 reads as 640.
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    width = big(16);
    height = big(20);
    return width > 0 && height > 0 && width <= 2048 && height <= 2048;
}

}  // namespace

void PictureAtlas::reserve(ImFontAtlas& atlas, const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".png") continue;
        int w = 0, h = 0;
        if (!pictureSize(entry.path(), w, h)) {
            Log::warning("picture " + entry.path().string() +
                         " is not a PNG of a usable size; left out");
            continue;
        }
        // The rectangle is kept as an index because its position is not known until the atlas is
        // built.
        waiting_[entry.path().stem().string()] = {entry.path(), atlas.AddCustomRectRegular(w, h)};
    }
}

void PictureAtlas::paint(ImFontAtlas& atlas, Ogre::Texture& texture) {
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.TexDesiredWidth = kAtlasWidth;
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    // This call builds the atlas if that has not happened yet, so the builder, width and flags
    // must be set before it. The coverage memory belongs to the atlas.
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    texture.freeInternalResources();
    texture.setWidth(width);
    texture.setHeight(height);
    texture.setNumMipmaps(0);
    texture.createInternalResources();
    std::vector<unsigned char> band(std::size_t(width) * kBandRows * 4, 255);  // white glyphs
    for (int top = 0; top < height; top += kBandRows) {
        // The last band may be shorter: 1000 rows make 15 bands of 64 and one of 40.
        const int rows = std::min(kBandRows, height - top);
        const unsigned char* from = coverage + std::size_t(top) * width;
        for (std::size_t i = 0, n = std::size_t(width) * rows; i < n; ++i) band[i * 4 + 3] = from[i];
        texture.getBuffer()->blitFromMemory(Ogre::PixelBox(width, rows, 1, Ogre::PF_BYTE_RGBA, band.data()),
                                            Ogre::Box(0, top, width, top + rows));
    }
    for (const auto& [name, w] : waiting_) {
        const ImFontAtlasCustomRect* rect = &atlas.CustomRects[w.rect];
        Ogre::Image image;
        // The file is read again here and may differ from its header at reserve time; a blit
        // between unequal sizes would stretch it. A picture skipped here leaves its room unused.
        if (!rect->IsPacked() || !readPicture(w.file, image) || image.getWidth() != rect->Width ||
            image.getHeight() != rect->Height) {
            continue;
        }
        texture.getBuffer()->blitFromMemory(
            image.getPixelBox(),
            Ogre::Box(rect->X, rect->Y, rect->X + rect->Width, rect->Y + rect->Height));
        Place place;
        atlas.CalcCustomRectUV(rect, &place.uvMin, &place.uvMax);
        places_[name] = place;
    }
    waiting_.clear();
}

const PictureAtlas::Place* PictureAtlas::find(const std::string& name) const {
    auto it = places_.find(name);
    return it == places_.end() ? nullptr : &it->second;
}

}  // namespace engine
