#include "game/scenes/ScenePalette.h"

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

MaterialRef glowing(const char* name, Color color, float glow) {
    auto m = makeMaterial(name, color);
    m->emissive = {color.r * glow, color.g * glow, color.b * glow, 1};
    return m;
}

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
    p.asphalt = textured("asphalt", {0.55f, 0.55f, 0.57f, 1}, "asphalt", {1, 1});
    p.grass = textured("grass", {0.45f, 0.62f, 0.35f, 1}, "grass", {60, 60});
    p.concrete = textured("concrete", {0.72f, 0.71f, 0.68f, 1}, "concrete", {1, 1});
    p.wall = textured("wall", {0.78f, 0.76f, 0.72f, 1}, "concrete", {1, 1});
    p.kerb = makeMaterial("kerb", {0.8f, 0.8f, 0.78f, 1});
    p.line = glowing("bay_line", {0.95f, 0.95f, 0.95f, 1}, 0.35f);
    p.bayGlow = glowing("bay_glow", {0.2f, 0.85f, 0.35f, 0.45f}, 0.8f);
    p.bayGlow->transparent = true;
    p.cone = makeMaterial("cone", {1.0f, 0.45f, 0.05f, 1});
    p.bollard = makeMaterial("bollard", {0.95f, 0.8f, 0.1f, 1});
    p.pillar = textured("pillar", {0.7f, 0.7f, 0.7f, 1}, "concrete", {1, 1});
    p.roadBarrier = textured("road_barrier", {1, 1, 1, 1}, "chevrons", {2, 1});
    p.hitBlink = glowing("hit_blink", {1.0f, 0.1f, 0.1f, 1}, 0.9f);
    p.hitBlinkWhite = glowing("hit_blink_white", {1, 1, 1, 1}, 0.9f);
    p.barrierArm = textured("barrier_arm", {1, 1, 1, 1}, "chevrons", {4, 1});
    p.barrierPost = makeMaterial("barrier_post", {0.85f, 0.15f, 0.1f, 1});
    p.trunk = makeMaterial("trunk", {0.42f, 0.3f, 0.18f, 1});
    p.leaves = makeMaterial("leaves", {0.2f, 0.5f, 0.2f, 1});
    p.hedge = textured("hedge", {0.32f, 0.52f, 0.26f, 1}, "grass", {1, 1});
    p.lampPost = makeMaterial("lamp_post", {0.3f, 0.32f, 0.35f, 1});
    p.lampOff = makeMaterial("lamp_off", {0.85f, 0.85f, 0.8f, 1});
    p.lampLit = glowing("lamp_lit", {1.0f, 0.9f, 0.65f, 1}, 1.0f);
    p.building = makeMaterial("building", {0.78f, 0.7f, 0.62f, 1});
    p.windows = glowing("windows", {0.35f, 0.45f, 0.55f, 1}, 0.1f);
    p.coin = glowing("coin", {1.0f, 0.8f, 0.15f, 1}, 0.45f);
    p.parkedSign = glowing("parked_sign", {0.2f, 0.9f, 0.35f, 1}, 0.9f);
    p.daySky = sky("day_sky", {0.78f, 0.87f, 0.96f, 1}, {0.26f, 0.48f, 0.86f, 1}, false);
    p.nightSky = sky("night_sky", {0.08f, 0.1f, 0.2f, 1}, {0.01f, 0.01f, 0.05f, 1}, true);
    return p;
}
