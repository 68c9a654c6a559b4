/*
 * Builds the whole palette in one call and returns it by value. Four small helpers each turn a
 * plain material into one kind (textured, glowing, vertex-tinted or sky), and make() fills the
 * fields with them, adds what a helper has no argument for, then sets flags on whole groups. The
 * fields are shared handles, so a flag set through a handle in a loop reaches the material the
 * field holds. That is why each group loop has to come after the assignments of the materials it
 * lists.
 */
#include "game/scenes/ScenePalette.h"

#include <tuple>

using engine::Color;
using engine::makeMaterial;
using engine::MaterialRef;

namespace {

MaterialRef textured(const char* name, Color color, const char* texture, engine::Vec2 tiling) {
    auto m = makeMaterial(name, color);
    m->texture = texture;
    m->textureTiling = tiling;
    return m;
}

// The emission is the base colour scaled by `glow`: bay_line's 0.95 at 0.3 emits 0.285 per
// channel. Its alpha is fixed at 1, so a see-through colour such as bay_glow's keeps its 0.45 only
// in the base colour.
MaterialRef glowing(const char* name, Color color, float glow) {
    auto m = makeMaterial(name, color);
    m->emissive = {color.r * glow, color.g * glow, color.b * glow, 1};
    return m;
}

// The white base leaves the tint to the vertex colours. `lit` means the surface shines by itself,
// so it switches scene lighting off; the day skyline passes true as well, to stay flat.
MaterialRef tinted(const char* name, const char* texture, bool lit) {
    auto m = makeMaterial(name, {1, 1, 1, 1});
    m->vertexColors = true;
    // Callers pass nullptr for a material with no picture; a null pointer must not reach the
    // texture name.
    m->texture = texture ? texture : "";
    m->unlit = lit;
    return m;
}

// The gradient lives in the two sky fields; unlit keeps the scene's lights from shading it.
MaterialRef sky(const char* name, Color horizon, Color zenith, bool starry) {
    auto m = makeMaterial(name, zenith);
    m->skyHorizon = horizon;
    m->skyZenith = zenith;
    m->starry = starry;
    m->unlit = true;
    return m;
}

}  // namespace

ScenePalette ScenePalette::make() {
    ScenePalette p;
    p.asphalt = textured("asphalt", {0.62f, 0.62f, 0.64f, 1}, "asphalt", {1, 1});
    p.grass = textured("grass", {0.8f, 0.86f, 0.78f, 1}, "grass", {60, 60});
    p.concrete = textured("concrete", {0.72f, 0.71f, 0.68f, 1}, "concrete", {1, 1});
    p.pavement = textured("pavement", {0.78f, 0.77f, 0.74f, 1}, "concrete", {1, 1});
    p.wall = textured("wall", {0.78f, 0.76f, 0.72f, 1}, "concrete", {1, 1});
    p.kerb = textured("kerb", {0.95f, 0.95f, 0.93f, 1}, "kerb", {1, 1});
    p.line = glowing("bay_line", {0.95f, 0.95f, 0.95f, 1}, 0.3f);
    p.line->texture = "road_paint";
    p.bayGlow = glowing("bay_glow", {0.2f, 0.85f, 0.35f, 0.45f}, 0.8f);
    p.bayGlow->transparent = true;
    p.winGlow = glowing("win_glow", {0.35f, 1.0f, 0.5f, 0.85f}, 1.0f);
    p.winGlow->texture = "light_pool";
    p.winGlow->unlit = true;
    p.winGlow->transparent = true;
    // Each row holds the address of a palette field, so the loop can assign through it. Left and
    // right share one turn picture: a tiling of -1 across mirrors it for the left arrow.
    for (auto [arrow, name, texture, mirrored] :
         {std::tuple{&p.arrowAhead, "arrow_ahead", "ground_arrow_ahead", false},
          std::tuple{&p.arrowRight, "arrow_right", "ground_arrow_turn", false},
          std::tuple{&p.arrowLeft, "arrow_left", "ground_arrow_turn", true}}) {
        *arrow = textured(name, {0.95f, 0.95f, 0.92f, 0.9f}, texture, {mirrored ? -1.0f : 1.0f, 1});
        (*arrow)->transparent = true;
        (*arrow)->emissive = {0.25f, 0.25f, 0.25f, 1};
    }
    p.cone = makeMaterial("cone", {1.0f, 0.45f, 0.05f, 1});
    p.bollard = makeMaterial("bollard", {0.95f, 0.8f, 0.1f, 1});
    p.pillar = textured("pillar", {0.7f, 0.7f, 0.7f, 1}, "concrete", {1, 1});
    p.roadBarrier = textured("road_barrier", {1, 1, 1, 1}, "chevrons", {2, 1});
    p.hitBlink = glowing("hit_blink", {1.0f, 0.1f, 0.1f, 1}, 0.9f);
    p.hitBlinkWhite = glowing("hit_blink_white", {1, 1, 1, 1}, 0.9f);
    p.barrierArm = textured("barrier_arm", {1, 1, 1, 1}, "chevrons", {4, 1});
    p.barrierPost = makeMaterial("barrier_post", {0.85f, 0.15f, 0.1f, 1});
    p.scenery = tinted("scenery", nullptr, false);
    p.foliage = tinted("foliage", "leaves", false);
    p.water = textured("water", {0.8f, 0.9f, 0.95f, 1}, "water", {1, 1});
    p.water->skyReflection = 0.35f;
    p.glass = makeMaterial("shop_glass", {0.14f, 0.2f, 0.26f, 1});
    p.glass->skyReflection = 0.55f;
    p.signLights = tinted("sign_lights", nullptr, true);
    p.lampOff = makeMaterial("lamp_off", {0.85f, 0.85f, 0.8f, 1});
    p.lampLit = glowing("lamp_lit", {1.0f, 0.9f, 0.65f, 1}, 1.0f);
    p.facade = tinted("facade", "windows", false);
    p.facadeLit = tinted("facade_lit", "windows_lit", true);
    p.brick = tinted("brick", "windows_brick", false);
    p.brickLit = tinted("brick_lit", "windows_brick_lit", true);
    p.skylineDay = tinted("skyline_day", nullptr, true);  // flat haze: too far for windows
    p.skylineNight = tinted("skyline_night", "windows_lit", true);
    // Grain and wear only: at the lowest quality these draw their plain colour.
    for (const auto& m : {p.asphalt, p.grass, p.concrete, p.pavement, p.wall, p.kerb, p.line, p.pillar, p.water})
        m->detailTexture = true;
    // Scenery takes no shadows: the sun's map, fitted to the lot, casts none that far, and
    // the lookup costs every pixel of a wall.
    for (const auto& m : {p.scenery, p.foliage, p.water, p.facade, p.brick})
        m->receiveShadows = false;
    // Indexed by the value of content::Setting, so the order here must follow that enum. The loop
    // below runs to signs.size(), which is 6, so a new setting needs both arrays to grow together.
    const char* signTextures[] = {nullptr,        "sign_school",   "sign_mall",
                                  "sign_harbour", "sign_hospital", "sign_station"};
    for (std::size_t i = 0; i < p.signs.size(); ++i) {
        // The first entry stays an empty handle, so whoever draws a sign has to check for one.
        if (!signTextures[i]) continue;
        p.signs[i] = textured(signTextures[i], {1, 1, 1, 1}, signTextures[i], {1, 1});
        p.signs[i]->unlit = true;
    }
    p.coin = glowing("coin", {1.0f, 0.8f, 0.15f, 1}, 0.45f);
    p.parkedSign = glowing("parked_sign", {0.2f, 0.9f, 0.35f, 1}, 0.9f);
    p.daySky = sky("day_sky", {0.78f, 0.87f, 0.96f, 1}, {0.26f, 0.48f, 0.86f, 1}, false);
    p.nightSky = sky("night_sky", {0.08f, 0.1f, 0.2f, 1}, {0.01f, 0.01f, 0.05f, 1}, true);
    return p;
}
