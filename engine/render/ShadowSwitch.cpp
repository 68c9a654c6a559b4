/*
 * Drives the scene's texture shadows. The constructor makes the settings that both states share;
 * turn() then changes the map, the SunShadow state in the default shader scheme and the scene's
 * shadow technique together. set() compares a request with the current state and calls turn() only
 * where they differ.
 */
#include "engine/render/ShadowSwitch.h"

#include <Ogre.h>
#include <OgreRTShaderSystem.h>
#include <OgreShadowCameraSetupFocused.h>

#include <cstdint>

#include "engine/render/SunShadow.h"

namespace engine {

ShadowSwitch::ShadowSwitch(Ogre::SceneManager& scene) : scene_(scene) {
    scene_.setShadowTextureCount(1);
    scene_.setShadowFarDistance(60);
    scene_.setShadowDirLightTextureOffset(0.4f);
    scene_.setShadowColour(Ogre::ColourValue(0.55f, 0.55f, 0.62f));
    scene_.setShadowCameraSetup(Ogre::ShadowCameraSetupPtr(new Ogre::FocusedShadowCameraSetup()));
}

void ShadowSwitch::set(bool on, int mapSize) {
    // A new size goes off and then on: from 1024 to 2048 both lines run, while asking for 1024
    // again runs neither. Going straight on would add a second receiver and lose the pointer to
    // the first.
    if (on_ && (!on || mapSize != mapSize_)) turn(false, 0);
    if (on && !on_) turn(true, mapSize);
}

void ShadowSwitch::turn(bool on, int mapSize) {
    namespace rtss = Ogre::RTShader;
    auto& generator = rtss::ShaderGenerator::getSingleton();
    rtss::RenderState* state = generator.getRenderState(rtss::ShaderGenerator::DEFAULT_SCHEME_NAME);
    if (on) {
        scene_.setShadowTextureSettings(std::uint16_t(mapSize), 1, Ogre::PF_DEPTH16);
        receiver_ = generator.createSubRenderState(SunShadow::Type);
        state->addTemplateSubRenderState(receiver_);
    } else if (receiver_) {
        state->removeSubRenderState(receiver_);
        receiver_ = nullptr;
    }
    scene_.setShadowTechnique(on ? Ogre::SHADOWTYPE_TEXTURE_ADDITIVE_INTEGRATED
                                 : Ogre::SHADOWTYPE_NONE);
    // Shaders generated earlier keep their old steps until the scheme is invalidated.
    generator.invalidateScheme(rtss::ShaderGenerator::DEFAULT_SCHEME_NAME);
    on_ = on;
    mapSize_ = on ? mapSize : 0;
}

}  // namespace engine
