#pragma once
// The materials the driving scene's levels are painted with, made once per scene build
// and shared by every object that wears them.
#include "engine/graphics/Material.h"

struct ScenePalette {
    engine::MaterialRef asphalt, grass, concrete, wall, kerb;
    engine::MaterialRef line, bayGlow;
    engine::MaterialRef cone, bollard, pillar, roadBarrier;
    // A hit obstacle blinks red, or white where its own paint is near red.
    engine::MaterialRef hitBlink, hitBlinkWhite;
    engine::MaterialRef barrierArm, barrierPost;
    engine::MaterialRef trunk, leaves, hedge, lampPost, lampOff, lampLit, building, windows;
    engine::MaterialRef coin, parkedSign;
    engine::MaterialRef daySky, nightSky;

    static ScenePalette make();
};
