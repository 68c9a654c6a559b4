#include <cmath>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/TexturePainting.h"

namespace engine::procedural {

using namespace painting;

Ogre::Image asphalt(bool bayLines) {
    constexpr int N = 512;
    const Fractal mottle(1234, 4, 3), wear(99, 3, 2), crack(4321, 2, 3), stains(777, 6, 2);
    return paint(bayLines ? "bay_lines" : "asphalt", N, N, [&](const Pixel& p) {
        float g = 0.24f + 0.035f * mottle.at(p.u, p.v) + 0.045f * p.grain;
        if (p.grain > 0.965f) g += 0.13f;   // bright specks of aggregate
        if (p.grain < -0.975f) g -= 0.06f;  // and dark pits
        // Worn lanes: smoother and paler where the tyres run.
        g += 0.03f * smoothstep(0.25f, 0.6f, wear.at(p.u, p.v));
        // Oil drops, soft-edged, few.
        g -= 0.07f * smoothstep(0.55f, 0.75f, stains.at(p.u, p.v));
        // Hairline cracks along one level of a noise field.
        const float c = std::abs(crack.at(p.u, p.v));
        g -= 0.035f * (1 - smoothstep(0.002f, 0.008f, c)) *
             smoothstep(0.3f, 0.6f, wear.at(p.v, p.u));
        Ogre::ColourValue colour = grey(g);
        colour.b += 0.01f;
        if (bayLines) {
            // One bay per tile: paint on the left edge and the far edge, so the tiling
            // draws a line between every pair of bays.
            const int line = 10;
            if (p.x < line || p.y < line / 2 || p.y >= N - line / 2)
                colour = grey(0.86f + 0.08f * p.grain);
        }
        return colour;
    });
}

Ogre::Image grass() {
    constexpr int N = 512;
    const Fractal patches(77, 3, 3), clumps(78, 24, 2), dry(79, 4, 2);
    return paint("grass", N, N, [&](const Pixel& p) {
        const float n = patches.at(p.u, p.v), c = clumps.at(p.u, p.v);
        const float d = smoothstep(0.2f, 0.65f, dry.at(p.u, p.v));
        Ogre::ColourValue lush(0.2f + 0.05f * n, 0.44f + 0.09f * n, 0.14f + 0.03f * n);
        const Ogre::ColourValue straw(0.46f, 0.47f, 0.24f);
        Ogre::ColourValue g = mix(lush, straw, d * 0.55f);
        const float blade = 0.09f * c + 0.07f * p.grain;
        g += Ogre::ColourValue(blade * 0.7f, blade, blade * 0.4f, 0);
        if (p.grain > 0.985f) g = Ogre::ColourValue(0.85f, 0.85f, 0.6f);  // a few flowers
        return g;
    });
}

Ogre::Image concrete() {
    constexpr int N = 256;
    const Fractal low(5, 4, 3);
    return paint("concrete", N, N, [&](const Pixel& p) {
        float g = 0.62f + 0.05f * low.at(p.u, p.v) + 0.03f * p.grain;
        if (p.grain < -0.97f) g -= 0.1f;  // air holes
        return grey(g);
    });
}

Ogre::Image kerb() {
    // One metre of kerb stone: concrete with a joint at the end and a worn top edge.
    const Fractal low(6, 2, 3);
    return paint("kerb", 128, 64, [&](const Pixel& p) {
        float g = 0.7f + 0.05f * low.at(p.u, p.v) + 0.04f * p.grain;
        if (p.u < 0.02f || p.u > 0.98f) g = 0.35f;
        g -= 0.08f * smoothstep(0.6f, 1.0f, p.v) * (0.5f + 0.5f * low.at(p.u * 3, 0.5f));
        return grey(g);
    });
}

Ogre::Image roadPaint() {
    // White line paint along the picture's height, worn through to the dark under it in
    // spots and along the edges.
    const Fractal wear(11, 4, 3);
    return paint("road_paint", 64, 256, [&](const Pixel& p) {
        const float edge = std::min(p.u, 1 - p.u);
        float worn = smoothstep(0.35f, 0.7f, wear.at(p.u, p.v) + 0.3f * p.grain);
        worn = std::max(worn, 1 - smoothstep(0.0f, 0.08f, edge + 0.02f * p.grain));
        return mix(grey(0.93f + 0.04f * p.grain), grey(0.42f + 0.05f * p.grain), worn * 0.75f);
    });
}

Ogre::Image leaves() {
    const Fractal clumps(21, 16, 2), shade(22, 3, 2);
    return paint("leaves", 256, 256, [&](const Pixel& p) {
        const float c = clumps.at(p.u, p.v), s = shade.at(p.u, p.v);
        float g = 0.62f + 0.25f * c + 0.12f * p.grain + 0.08f * s;
        if (c < -0.35f) g *= 0.55f;  // gaps between the leaves
        // Near white, so the renderer's colour (a vertex's) decides the green.
        return Ogre::ColourValue(g * 0.92f, g, g * 0.85f);
    });
}

Ogre::Image water() {
    const Fractal waves(31, 4, 4), ripples(32, 16, 2);
    return paint("water", 256, 256, [&](const Pixel& p) {
        const float w = waves.at(p.u, p.v * 0.5f), r = ripples.at(p.u, p.v);
        Ogre::ColourValue c(0.12f + 0.03f * w, 0.3f + 0.05f * w, 0.38f + 0.05f * w);
        if (r > 0.45f)
            c += Ogre::ColourValue(0.18f, 0.2f, 0.2f, 0) * smoothstep(0.45f, 0.7f, r);  // glints
        return c;
    });
}

}  // namespace engine::procedural
