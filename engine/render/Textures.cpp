/*
 * Resolves a texture name to an Ogre texture, trying the code-painted pictures first and a PNG in
 * the folder second. Results, including failures, go into loaded_, so later requests for a name
 * are answered from the map until release() empties it. The mean colours are kept apart in one
 * static map shared by every instance. Listing the names reads the folder afresh each time and
 * loads nothing.
 */
#include "engine/render/Textures.h"

#include <OgreImage.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ProceduralTextures.h"

namespace engine {
namespace {

Ogre::TexturePtr fromFile(const std::string& name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The stream borrows the vector's memory and does not free it, so bytes has to stay alive
    // until img.load() has finished decoding.
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    Ogre::Image img;
    img.load(stream, "png");
    return Ogre::TextureManager::getSingleton().loadImage(name, Ogre::RGN_DEFAULT, img, Ogre::TEX_TYPE_2D);
}

// Picture names come from data files: letters, digits, '_' and '-' only, so a name
// can never reach outside the textures folder.
bool isSafeFileName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

}  // namespace

const std::vector<std::string>& Textures::proceduralNames() {
    return procedural::names();
}

std::vector<std::string> Textures::allNames() const {
    std::vector<std::string> names = proceduralNames();
    std::vector<std::string> pictures;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop, and the result is
    // just the procedural names.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string stem = entry.path().stem().string();
        // A PNG named like a procedural texture is left out: get() would paint the procedural one,
        // and the name would be listed twice.
        if (entry.path().extension() == ".png" && isSafeFileName(stem) && !isProcedural(stem)) pictures.push_back(stem);
    }
    std::sort(pictures.begin(), pictures.end());
    names.insert(names.end(), pictures.begin(), pictures.end());
    return names;
}

bool Textures::isProcedural(const std::string& name) {
    return procedural::isProcedural(name);
}

Ogre::ColourValue Textures::meanColour(const std::string& name) {
    static std::map<std::string, Ogre::ColourValue> means;  // the pictures never change
    if (auto it = means.find(name); it != means.end()) return it->second;
    Ogre::ColourValue mean = Ogre::ColourValue::White;
    Ogre::Image img;
    if (procedural::paintNamed(name, img) && img.getWidth() > 0 && img.getHeight() > 0) {
        Ogre::ColourValue sum(0, 0, 0, 0);
        // Every fourth texel each way is plenty for a mean.
        int n = 0;
        for (std::uint32_t y = 0; y < img.getHeight(); y += 4) {
            for (std::uint32_t x = 0; x < img.getWidth(); x += 4, ++n) sum += img.getColourAt(x, y, 0);
        }
        // The size check above makes n at least 1. A 10 x 10 picture samples rows and columns 0, 4
        // and 8, so n is 9.
        mean = sum / static_cast<float>(n);
        mean.a = 1;
    }
    return means.emplace(name, mean).first->second;
}

Ogre::TexturePtr Textures::get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    const std::string ogreName = prefix_ + name;
    Ogre::TexturePtr tex;
    try {
        Ogre::Image img;
        if (procedural::paintNamed(name, img)) {
            tex = Ogre::TextureManager::getSingleton().loadImage(ogreName, Ogre::RGN_DEFAULT, img,
                                                                 Ogre::TEX_TYPE_2D);
        } else if (isSafeFileName(name)) {
            tex = fromFile(ogreName, folder_ / (name + ".png"));
        }
    } catch (const Ogre::Exception& e) {
        Log::error("texture \"" + name + "\" could not be read: " + e.getDescription());
        tex.reset();
    }
    if (!tex) Log::warning("texture \"" + name + "\" not found in " + folder_.string() + "; drawn without it");
    // A null handle is stored too, which is what keeps a missing name from being searched for and
    // warned about on each draw.
    return loaded_.emplace(name, tex).first->second;
}

}  // namespace engine
