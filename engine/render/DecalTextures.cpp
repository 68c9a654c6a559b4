#include <algorithm>
#include <cmath>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/TexturePainting.h"

namespace engine::procedural {

using namespace painting;

namespace {

// How much of a pixel lies inside a shape: four samples, for a smooth edge.
template <class Inside>
float coverage(const Pixel& p, int width, int height, Inside inside) {
    float hits = 0;
    for (float dx : {-0.25f, 0.25f}) {
        for (float dy : {-0.25f, 0.25f})
            hits += inside(p.u + dx / width, p.v + dy / height) ? 1.0f : 0.0f;
    }
    return hits / 4;
}

// Painted white with alpha: worn in spots, as road paint is.
Ogre::Image paintedShape(const char* name, int width, int height, bool (*inside)(float, float)) {
    const Fractal wear(51, 4, 3);
    return paint(name, width, height, [&](const Pixel& p) {
        const float worn = smoothstep(0.3f, 0.75f, wear.at(p.u, p.v) + 0.35f * p.grain);
        return grey(0.94f + 0.04f * p.grain,
                    coverage(p, width, height, inside) * (1 - 0.65f * worn));
    });
}

bool straightArrow(float u, float v) {
    const float side = std::abs(u - 0.5f);
    if (v > 0.42f && v < 0.97f) return side < 0.1f;
    return v >= 0.04f && v <= 0.45f && v >= 0.04f + side / 0.36f * 0.41f;
}

// A right turn: up from the foot on the left, round a quarter circle, the head pointing
// right. Mirrored, it is a left turn.
bool turnArrow(float u, float v) {
    const float cu = 0.66f, cv = 0.62f, radius = 0.34f, half = 0.075f;
    if (u > cu - radius - half && u < cu - radius + half && v >= cv && v < 0.97f)
        return true;  // the foot
    if (u <= cu && v <= cv) {
        const float d = std::hypot(u - cu, v - cv);
        if (std::abs(d - radius) < half) return true;  // the bend
    }
    // The head, its point at the right.
    const float base = cu - 0.02f, tip = 0.97f, mid = cv - radius;
    if (u < base || u > tip) return false;
    return std::abs(v - mid) < 0.17f * (tip - u) / (tip - base);
}

}  // namespace

Ogre::Image chevrons() {
    constexpr int N = 128;
    return paint("chevrons", N, N, [&](const Pixel& p) {
        const bool yellow = std::fmod(p.u * 2 + std::abs(p.v - 0.5f) * 2, 1.0f) < 0.5f;
        return yellow ? Ogre::ColourValue(1.0f, 0.78f, 0.05f, 1)
                      : Ogre::ColourValue(0.05f, 0.05f, 0.05f, 1);
    });
}

Ogre::Image contactShadow() {
    // Darkest under the middle of the car, fading out past its outline.
    return paint("contact_shadow", 128, 128, [](const Pixel& p) {
        const float x = std::abs(2 * p.u - 1), y = std::abs(2 * p.v - 1);
        const float d = std::pow(std::pow(x, 4.0f) + std::pow(y, 4.0f), 0.25f);
        const float a = 1 - smoothstep(0.35f, 1.0f, d);
        return Ogre::ColourValue(1, 1, 1, a * a);
    });
}

Ogre::Image lightPool() {
    return paint("light_pool", 128, 128, [](const Pixel& p) {
        const float r = std::min(1.0f, std::hypot(2 * p.u - 1, 2 * p.v - 1));
        const float a = 1 - smoothstep(0.0f, 1.0f, r);
        return Ogre::ColourValue(1, 1, 1, a * a);
    });
}

Ogre::Image groundArrow(bool turn) {
    return turn ? paintedShape("ground_arrow_turn", 256, 256, turnArrow)
                : paintedShape("ground_arrow_ahead", 128, 256, straightArrow);
}

}  // namespace engine::procedural
