#include "engine/render/Textures.h"

#include <OgreImage.h>
#include <OgreMath.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Paint = std::function<Ogre::ColourValue(int x, int y, float grain)>;

// Tileable value noise on an 8 x 8 lattice, in -1..1.
class TileNoise {
public:
    explicit TileNoise(unsigned seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> u(-1, 1);
        for (auto& row : lattice_)
            for (float& v : row) v = u(rng);
    }
    float at(float fx, float fy) const {  // fx, fy in 0..1
        float x = fx * 8, y = fy * 8;
        int ix = int(x) % 8, iy = int(y) % 8;
        float tx = x - std::floor(x), ty = y - std::floor(y);
        auto v = [&](int i, int j) { return lattice_[j % 8][i % 8]; };
        return Ogre::Math::lerp(Ogre::Math::lerp(v(ix, iy), v(ix + 1, iy), tx),
                                Ogre::Math::lerp(v(ix, iy + 1), v(ix + 1, iy + 1), tx), ty);
    }

private:
    float lattice_[8][8];
};

Ogre::TexturePtr paint(const std::string& name, int size, const Paint& colourAt) {
    Ogre::Image img(Ogre::PF_BYTE_RGBA, size, size);
    std::mt19937 rng(std::hash<std::string>{}(name));
    std::uniform_real_distribution<float> grain(-1, 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) img.setColourAt(colourAt(x, y, grain(rng)), x, y, 0);
    return Ogre::TextureManager::getSingleton().loadImage(name, Ogre::RGN_DEFAULT, img, Ogre::TEX_TYPE_2D);
}

Ogre::ColourValue grey(float g) { return Ogre::ColourValue(g, g, g * 1.02f, 1); }

Ogre::TexturePtr asphalt(const std::string& name, bool bayLines) {
    constexpr int N = 512;
    TileNoise low(1234);
    return paint(name, N, [&](int x, int y, float grain) {
        float g = 0.23f + 0.03f * low.at(float(x) / N, float(y) / N) + 0.05f * grain;
        if (grain > 0.97f) g += 0.12f;  // bright specks of aggregate
        // One bay per tile: paint on the left edge and the far edge, so the tiling
        // draws a line between every pair of bays.
        const int line = 10;
        if (bayLines && (x < line || y < line / 2 || y >= N - line / 2)) g = 0.86f + 0.08f * grain;
        return grey(g);
    });
}

Ogre::TexturePtr grass(const std::string& name) {
    constexpr int N = 256;
    TileNoise low(77);
    return paint(name, N, [&](int x, int y, float grain) {
        float n = low.at(float(x) / N, float(y) / N);
        return Ogre::ColourValue(0.22f + 0.05f * n + 0.04f * grain, 0.45f + 0.08f * n + 0.06f * grain,
                                 0.16f + 0.03f * grain, 1);
    });
}

Ogre::TexturePtr concrete(const std::string& name) {
    constexpr int N = 256;
    TileNoise low(5);
    return paint(name, N, [&](int x, int y, float grain) {
        return grey(0.62f + 0.05f * low.at(float(x) / N, float(y) / N) + 0.03f * grain);
    });
}

Ogre::TexturePtr chevrons(const std::string& name) {
    constexpr int N = 128;
    return paint(name, N, [&](int x, int y, float) {
        float u = float(x) / N, v = float(y) / N;
        bool yellow = std::fmod(u * 2 + std::abs(v - 0.5f) * 2, 1.0f) < 0.5f;
        return yellow ? Ogre::ColourValue(1.0f, 0.78f, 0.05f, 1) : Ogre::ColourValue(0.05f, 0.05f, 0.05f, 1);
    });
}

Ogre::TexturePtr fromFile(const std::string& name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    static const std::vector<std::string> names = {"asphalt", "bay_lines", "grass", "concrete", "chevrons", "white"};
    return names;
}

bool Textures::isProcedural(const std::string& name) {
    const auto& names = proceduralNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

Ogre::TexturePtr Textures::get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    const std::string ogreName = prefix_ + name;
    Ogre::TexturePtr tex;
    try {
        if (name == "asphalt") tex = asphalt(ogreName, false);
        else if (name == "bay_lines") tex = asphalt(ogreName, true);
        else if (name == "grass") tex = grass(ogreName);
        else if (name == "concrete") tex = concrete(ogreName);
        else if (name == "chevrons") tex = chevrons(ogreName);
        else if (name == "white") tex = paint(ogreName, 4, [](int, int, float) { return Ogre::ColourValue::White; });
        else if (isSafeFileName(name)) tex = fromFile(ogreName, folder_ / (name + ".png"));
    } catch (const Ogre::Exception& e) {
        Log::error("texture \"" + name + "\" could not be read: " + e.getDescription());
        tex.reset();
    }
    if (!tex) Log::warning("texture \"" + name + "\" not found in " + folder_.string() + "; drawn without it");
    return loaded_.emplace(name, tex).first->second;
}

}  // namespace engine
