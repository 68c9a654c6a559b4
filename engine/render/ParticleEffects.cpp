#include "engine/render/ParticleEffects.h"

#include <OgreMaterialManager.h>
#include <OgreParticleAffector.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/OgreConvert.h"

namespace engine {
namespace {

const char* particleMaterial(bool additive) {
    const char* name = additive ? "particle/sparkle" : "particle/confetti";
    auto& manager = Ogre::MaterialManager::getSingleton();
    if (manager.resourceExists(name, Ogre::RGN_DEFAULT)) return name;
    Ogre::MaterialPtr m = manager.create(name, Ogre::RGN_DEFAULT);
    Ogre::Pass* p = m->getTechnique(0)->getPass(0);
    p->setLightingEnabled(false);
    p->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    p->setCullingMode(Ogre::CULL_NONE);
    if (additive) {
        p->setSceneBlending(Ogre::SBT_ADD);
        p->setDepthWriteEnabled(false);
    }
    m->setReceiveShadows(false);
    return name;
}

}  // namespace

ParticleEffects::ParticleEffects(Ogre::SceneManager& scene) : scene_(scene) {}

ParticleEffects::Effect ParticleEffects::make(ParticleEmitter& e) {
    bool sparkle = e.kind == ParticleEmitter::Kind::Sparkle;
    Effect fx;
    fx.emitter = e.weakAs(&e);
    fx.system = scene_.createParticleSystem(std::max(e.count, 1) + 16);
    fx.system->setMaterialName(particleMaterial(sparkle));
    fx.system->setCastShadows(false);
    fx.system->setRenderQueueGroup(kTransparentQueue);
    fx.system->setDefaultDimensions(sparkle ? 0.12f : 0.18f, sparkle ? 0.12f : 0.1f);
    Ogre::ParticleEmitter* em = fx.system->addEmitter(sparkle ? "Ellipsoid" : "Point");
    const float burst = sparkle ? 0.2f : 0.15f;
    em->setEmissionRate(float(std::max(e.count, 1)) / burst);
    em->setDuration(burst);
    em->setDirection(Ogre::Vector3::UNIT_Y);
    em->setAngle(Ogre::Degree(sparkle ? 60 : 35));
    float life = std::clamp(e.duration, 0.3f, 3.0f);
    if (sparkle) {
        em->setParameter("width", std::to_string(e.radius));
        em->setParameter("height", std::to_string(e.radius));
        em->setParameter("depth", std::to_string(e.radius));
        em->setParticleVelocity(0.5f, 1.5f);
        em->setTimeToLive(life * 0.4f, life * 0.6f);
        Ogre::ColourValue tint = toOgre(e.tint);
        em->setColour(Ogre::ColourValue(1, 0.85f, 0.3f) * tint, Ogre::ColourValue(1, 1, 0.8f) * tint);
        Ogre::ParticleAffector* fade = fx.system->addAffector("ColourFader");
        fade->setParameter("red", "-1");
        fade->setParameter("green", "-1");
        fade->setParameter("blue", "-1");
    } else {
        em->setParticleVelocity(2.0f + e.radius * 2, 4.0f + e.radius * 3);
        em->setTimeToLive(life * 0.7f, life);
        em->setColour(Ogre::ColourValue(1, 0.1f, 0.3f), Ogre::ColourValue(0.1f, 0.6f, 1));
        fx.system->addAffector("LinearForce")->setParameter("force_vector", "0 -6 0");
        Ogre::ParticleAffector* spin = fx.system->addAffector("Rotator");
        spin->setParameter("rotation_speed_range_start", "-400");
        spin->setParameter("rotation_speed_range_end", "400");
        spin->setParameter("rotation_range_end", "360");
        fx.system->setParameter("billboard_rotation_type", "vertex");
    }
    em->setEnabled(false);
    fx.node = scene_.getRootSceneNode()->createChildSceneNode();
    fx.node->attachObject(fx.system);
    return fx;
}

void ParticleEffects::destroy(Effect& fx) {
    fx.node->detachAllObjects();
    scene_.destroyParticleSystem(fx.system);
    scene_.destroySceneNode(fx.node);
}

void ParticleEffects::sync(const Engine& engine) {
    // Only active emitters are read; an effect whose emitter went inactive plays its
    // burst out and stays ready for the next one until the emitter is destroyed.
    for (auto& [key, fx] : effects_) fx.seen = false;
    for (ParticleEmitter* e : engine.active<ParticleEmitter>()) {
        auto [it, isNew] = effects_.try_emplace(e);
        if (!isNew && it->second.emitter.get() != e) {  // another emitter at a reused address
            destroy(it->second);
            isNew = true;
        }
        if (isNew) it->second = make(*e);
        Effect& fx = it->second;
        fx.seen = true;
        if (!fx.wasPlaying || e->age() < fx.lastAge) {
            fx.node->setPosition(toOgre(e->transform().position()));
            fx.system->getEmitter(0)->setEnabled(true);  // enabling restarts the burst
        }
        fx.wasPlaying = true;
        fx.lastAge = e->age();
    }
    for (auto it = effects_.begin(); it != effects_.end();) {
        if (!it->second.emitter) {
            destroy(it->second);
            it = effects_.erase(it);
            continue;
        }
        if (!it->second.seen) it->second.wasPlaying = false;
        ++it;
    }
}

}  // namespace engine
