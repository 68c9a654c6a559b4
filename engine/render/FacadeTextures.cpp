#include <cmath>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/TexturePainting.h"

namespace engine::procedural {

using namespace painting;

namespace {

// Near white walls, so the renderer's colour (a vertex's) decides the building's.
Ogre::ColourValue wall(const Pixel& p, bool brick, const Fractal& weather) {
    float g = 0.86f + 0.04f * weather.at(p.u, p.v) + 0.03f * p.grain;
    if (!brick) return grey(g);
    // Courses 4 px high, bricks 10 px long, every other course half a brick along.
    const int course = p.y / 4, along = (p.x + (course % 2) * 5) / 10;
    if (p.y % 4 == 3 || (p.x + (course % 2) * 5) % 10 == 9) return grey(0.8f);  // mortar
    const float shade = 0.06f * std::sin(float(course * 37 + along * 11));
    return Ogre::ColourValue(0.72f + shade, 0.36f + shade * 0.6f, 0.28f + shade * 0.4f) *
           (g / 0.86f);
}

}  // namespace

Ogre::Image facade(bool lit, bool brick) {
    // 4 bays by 4 floors; each cell one window with its frame and sill, a floor slab's
    // edge along the cell's foot. Pictures wrap from the ground up.
    constexpr int N = 256, cell = N / 4;
    const Fractal weather(41, 4, 3);
    const std::string name = std::string(brick ? "facade_brick" : "facade") + (lit ? "_lit" : "");
    return paint(name, N, N, [&](const Pixel& p) {
        const int bay = p.x / cell, floor = p.y / cell;
        const float cu = float(p.x % cell) / cell, cv = float(p.y % cell) / cell;
        const unsigned window = unsigned(bay * 7 + floor * 13 + (brick ? 3 : 0));
        const bool inWindow = cu > 0.19f && cu < 0.81f && cv > 0.22f && cv < 0.7f;
        const bool inFrame = cu > 0.16f && cu < 0.84f && cv > 0.19f && cv < 0.73f;
        const bool onSill = cu > 0.13f && cu < 0.87f && cv >= 0.73f && cv < 0.78f;
        Ogre::ColourValue c = wall(p, brick, weather);
        if (cv > 0.95f) c *= 0.8f;  // the slab
        if (onSill || (inFrame && !inWindow)) c = grey(lit ? 0.3f : 0.9f);
        if (inWindow) {
            const float sky = 1 - cv;  // upper panes mirror more sky
            if (lit) {
                const bool on = window % 5 < 2;
                c = on ? Ogre::ColourValue(1.0f, 0.82f, 0.5f) *
                             (0.85f + 0.1f * std::sin(float(window)))
                       : Ogre::ColourValue(0.05f, 0.06f, 0.1f);
            } else {
                c = Ogre::ColourValue(0.2f + 0.18f * sky, 0.27f + 0.2f * sky, 0.34f + 0.22f * sky);
                if (window % 4 == 1 && cv < 0.4f) c = grey(0.78f);  // a blind half down
            }
            if (std::abs(cu - 0.5f) < 0.012f) c = grey(lit ? 0.2f : 0.8f);  // the mullion
        }
        if (lit && !inWindow && !onSill && !inFrame) c *= 0.22f;
        return c;
    });
}

}  // namespace engine::procedural
