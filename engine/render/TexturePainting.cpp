/*
 * Gives the texture painters their tools: repeatable noise that tiles, a loop that fills an image
 * pixel by pixel, and small colour helpers. Fractal sums several TileNoise layers of growing
 * fineness. paint() computes the coordinates and a random grain for each pixel, and the caller's
 * function turns them into a colour.
 */
#include "engine/render/TexturePainting.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine::painting {

TileNoise::TileNoise(unsigned seed, int cells) : cells_(std::max(cells, 1)) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    lattice_.resize(std::size_t(cells_) * std::size_t(cells_));
    for (float& v : lattice_) v = u(rng);
}

float TileNoise::at(float u, float v) const {
    // Only the fraction counts, so 1.25 and -0.75 both read as 0.25 and the noise repeats at each
    // whole number.
    const float x = (u - std::floor(u)) * float(cells_), y = (v - std::floor(v)) * float(cells_);
    // A tiny negative coordinate can round up to exactly 1 after the wrap; the limit keeps its
    // index inside the lattice.
    const int ix = std::min(int(x), cells_ - 1), iy = std::min(int(y), cells_ - 1);
    // The last cell blends into the first, which hides the seam: with 4 cells, u = 0.9 gives x =
    // 3.6, between columns 3 and 0.
    const int jx = ix + 1 == cells_ ? 0 : ix + 1, jy = iy + 1 == cells_ ? 0 : iy + 1;
    auto fade = [](float t) { return t * t * (3 - 2 * t); };
    const float tx = fade(x - float(ix)), ty = fade(y - float(iy));
    const float* row0 = &lattice_[std::size_t(iy * cells_)];
    const float* row1 = &lattice_[std::size_t(jy * cells_)];
    const float top = row0[ix] + (row0[jx] - row0[ix]) * tx;
    const float bottom = row1[ix] + (row1[jx] - row1[ix]) * tx;
    return top + (bottom - top) * ty;
}

Fractal::Fractal(unsigned seed, int cells, int octaves) {
    // Each octave doubles the cells, 4, 8, 16, and has its own seed so that the layers do not
    // repeat one pattern.
    for (int i = 0; i < octaves; ++i) octaves_.emplace_back(seed + 7919u * unsigned(i), cells << i);
}

float Fractal::at(float u, float v) const {
    float sum = 0, weight = 0.5f;
    for (const TileNoise& n : octaves_) {
        sum += n.at(u, v) * weight;
        weight *= 0.5f;
    }
    // Three octaves weigh 0.875 together, so the result can reach 1.225 either way; callers must
    // not count on -1 to 1.
    return sum * 1.4f;
}

Ogre::Image paint(const std::string& seedName, int width, int height, const PixelPainter& painter) {
    Ogre::Image img(Ogre::PF_BYTE_RGBA, std::uint32_t(width), std::uint32_t(height));
    // Seeding from the name gives a texture the same grain each time it is painted in a run.
    std::mt19937 rng(unsigned(std::hash<std::string>{}(seedName)));
    std::uniform_real_distribution<float> grain(-1, 1);
    auto byte = [](float c) { return std::uint8_t(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    std::uint8_t* out = img.getData();  // R, G, B, A in memory order
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p{x, y, (float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height),
                          grain(rng)};
            const Ogre::ColourValue c = painter(p);
            out[0] = byte(c.r);
            out[1] = byte(c.g);
            out[2] = byte(c.b);
            out[3] = byte(c.a);
            out += 4;
        }
    }
    return img;
}

float smoothstep(float edge0, float edge1, float x) {
    // The edges must differ. Giving the larger one first makes a falling curve.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Ogre::ColourValue grey(float g, float alpha) {
    return Ogre::ColourValue(g, g, g * 1.02f, alpha);
}

Ogre::ColourValue mix(const Ogre::ColourValue& a, const Ogre::ColourValue& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace engine::painting
