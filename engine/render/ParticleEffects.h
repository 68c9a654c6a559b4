#pragma once
// Ogre particle systems for the engine's particle emitters, made when an emitter is
// first active: each time its object becomes active (or its effect restarts) one
// burst plays where it stands, confetti in many colours that tumbles down, or a short
// golden sparkle that rises; flames, smoke and dust stream on for as long as it is active.
// Particles draw with the transparent things, after the sky.
#include <map>

#include "engine/core/Lifetime.h"

namespace Ogre {
class ParticleSystem;
class SceneManager;
class SceneNode;
}  // namespace Ogre

namespace engine {

class Engine;
class ParticleEmitter;

class ParticleEffects {
public:
    explicit ParticleEffects(Ogre::SceneManager& scene);
    void sync(const Engine& engine);

private:
    struct Effect {
        Weak<ParticleEmitter> emitter;
        Ogre::ParticleSystem* system = nullptr;
        Ogre::SceneNode* node = nullptr;
        bool wasPlaying = false;
        float lastAge = 0;
        bool seen = false;
    };
    Effect make(ParticleEmitter& emitter);
    void destroy(Effect& effect);

    Ogre::SceneManager& scene_;
    std::map<const ParticleEmitter*, Effect> effects_;
};

}  // namespace engine
