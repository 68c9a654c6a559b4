#pragma once
// Tools for the textures painted in code: tileable noise and a picture filled pixel by
// pixel. Every painter is seeded by its own name, so the same picture comes out on
// every run and machine.
#include <OgreColourValue.h>
#include <OgreImage.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::painting {

// Value noise on a `cells` x `cells` lattice that wraps at 1, in -1..1, smoothly
// interpolated.
class TileNoise {
public:
    TileNoise(unsigned seed, int cells);
    float at(float u, float v) const;  // u, v in 0..1 (wrapping)

private:
    int cells_;
    std::vector<float> lattice_;
};

// Octaves of tileable noise from `cells` up, each twice as fine and half as strong,
// in about -1..1.
class Fractal {
public:
    Fractal(unsigned seed, int cells, int octaves);
    float at(float u, float v) const;

private:
    std::vector<TileNoise> octaves_;
};

// A pixel's place in the picture (u, v in 0..1, top-left origin) and a white-noise value
// in -1..1 drawn for it.
struct Pixel {
    int x, y;
    float u, v;
    float grain;
};

using PixelPainter = std::function<Ogre::ColourValue(const Pixel&)>;

// A width x height RGBA picture; `seedName` seeds its grain.
Ogre::Image paint(const std::string& seedName, int width, int height, const PixelPainter& painter);

float smoothstep(float edge0, float edge1, float x);
Ogre::ColourValue grey(float g, float alpha = 1);
Ogre::ColourValue mix(const Ogre::ColourValue& a, const Ogre::ColourValue& b, float t);

}  // namespace engine::painting
