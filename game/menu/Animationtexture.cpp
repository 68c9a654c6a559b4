/*
 * Advances the offset even while the renderer is off, so the scroll resumes further along; at the
 * default speed two seconds add -1.
 */
#include "game/menu/Animationtexture.h"

#include "engine/core/Engine.h"
#include "engine/graphics/MeshRenderer.h"

using namespace engine;

void Animationtexture::lateUpdate() {
    uvOffset = uvOffset + Animationspeed * Time::deltaTime();
    auto* renderer = object().getComponent<MeshRenderer>();
    if (renderer && renderer->enabled() && !renderer->materials.empty() && renderer->materials.front()) {
        renderer->materials.front()->mainTextureOffset = uvOffset;
    }
}
