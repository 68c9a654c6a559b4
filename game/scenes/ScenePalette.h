#pragma once
// The materials the driving scene's levels are painted with, made once per scene build
// and shared by every object that wears them. Scenery materials take their colours from
// the vertices (one material, many tints); the lit ones are the night's.
#include <array>

#include "engine/graphics/Material.h"
#include "game/content/LevelData.h"

struct ScenePalette {
    engine::MaterialRef asphalt, grass, concrete, pavement, wall, kerb;
    engine::MaterialRef line, bayGlow, winGlow, arrowAhead, arrowLeft, arrowRight;
    engine::MaterialRef cone, bollard, pillar, roadBarrier;
    // A hit obstacle blinks red, or white where its own paint is near red.
    engine::MaterialRef hitBlink, hitBlinkWhite;
    engine::MaterialRef barrierArm, barrierPost;
    engine::MaterialRef scenery, foliage, water, glass, signLights, lampOff, lampLit;
    engine::MaterialRef facade, facadeLit, brick, brickLit, skylineDay, skylineNight;
    // The board naming the place, by content::Setting (none for a town).
    std::array<engine::MaterialRef, 6> signs;
    engine::MaterialRef coin, parkedSign;
    engine::MaterialRef daySky, nightSky;

    static ScenePalette make();
};
