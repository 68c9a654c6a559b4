#include "engine/render/ParticleEffects.h"

#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgreParticleAffector.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/OgreConvert.h"

namespace engine {
namespace {

enum class Look { Confetti, Sparkle, Flame, Smoke, Dust };

// A soft round puff whose colour and alpha fall off from the middle (added flames fade by
// the colour, blended smoke by the alpha): flames and smoke read as blobs, not squares.
const char* puffTexture() {
    const char* name = "particle/puff";
    auto& textures = Ogre::TextureManager::getSingleton();
    if (textures.resourceExists(name, Ogre::RGN_DEFAULT)) return name;
    constexpr int N = 64;
    Ogre::Image img(Ogre::PF_BYTE_RGBA, N, N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const float dx = (x + 0.5f) / N * 2 - 1, dy = (y + 0.5f) / N * 2 - 1;
            const float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const float fall = edge * edge * (3 - 2 * edge);
            img.setColourAt(Ogre::ColourValue(fall, fall, fall, fall), x, y, 0);
        }
    }
    textures.loadImage(name, Ogre::RGN_DEFAULT, img, Ogre::TEX_TYPE_2D);
    return name;
}

const char* particleMaterial(Look look) {
    static const char* names[] = {"particle/confetti", "particle/sparkle", "particle/flame",
                                  "particle/smoke", "particle/dust"};
    const char* name = names[static_cast<int>(look)];
    auto& manager = Ogre::MaterialManager::getSingleton();
    if (manager.resourceExists(name, Ogre::RGN_DEFAULT)) return name;
    Ogre::MaterialPtr m = manager.create(name, Ogre::RGN_DEFAULT);
    Ogre::Pass* p = m->getTechnique(0)->getPass(0);
    p->setLightingEnabled(false);
    p->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    p->setCullingMode(Ogre::CULL_NONE);
    if (look != Look::Confetti) p->setDepthWriteEnabled(false);
    if (look == Look::Sparkle || look == Look::Flame) p->setSceneBlending(Ogre::SBT_ADD);
    if (look == Look::Smoke || look == Look::Dust) p->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    if (look == Look::Flame || look == Look::Smoke || look == Look::Dust) {
        p->createTextureUnitState(puffTexture())
            ->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
        p->setFog(true, Ogre::FOG_NONE);  // fog would grey the glow of the flames
    }
    m->setReceiveShadows(false);
    return name;
}

void fade(Ogre::ParticleSystem& system, float red, float green, float blue, float alpha) {
    Ogre::ParticleAffector* f = system.addAffector("ColourFader");
    f->setParameter("red", std::to_string(red));
    f->setParameter("green", std::to_string(green));
    f->setParameter("blue", std::to_string(blue));
    f->setParameter("alpha", std::to_string(alpha));
}

// Each particle starts at a random angle and turns at up to `degreesPerSecond` either way.
void tumble(Ogre::ParticleSystem& system, int degreesPerSecond) {
    Ogre::ParticleAffector* spin = system.addAffector("Rotator");
    spin->setParameter("rotation_speed_range_start", std::to_string(-degreesPerSecond));
    spin->setParameter("rotation_speed_range_end", std::to_string(degreesPerSecond));
    spin->setParameter("rotation_range_end", "360");
    system.setParameter("billboard_rotation_type", "vertex");
}

// A burst of confetti: many colours thrown up from one point, tumbling as they fall.
void confetti(Ogre::ParticleSystem& system, Ogre::ParticleEmitter& em, const ParticleEmitter& e,
              float life) {
    system.setDefaultDimensions(0.18f, 0.1f);
    em.setAngle(Ogre::Degree(35));
    em.setParticleVelocity(2.0f + e.radius * 2, 4.0f + e.radius * 3);
    em.setTimeToLive(life * 0.7f, life);
    em.setColour(Ogre::ColourValue(1, 0.1f, 0.3f), Ogre::ColourValue(0.1f, 0.6f, 1));
    system.addAffector("LinearForce")->setParameter("force_vector", "0 -6 0");
    tumble(system, 400);
}

// A short golden sparkle rising from a ball of `radius`.
void sparkle(Ogre::ParticleSystem& system, Ogre::ParticleEmitter& em, const ParticleEmitter& e,
             float life) {
    system.setDefaultDimensions(0.12f, 0.12f);
    em.setAngle(Ogre::Degree(60));
    em.setParameter("width", std::to_string(e.radius));
    em.setParameter("height", std::to_string(e.radius));
    em.setParameter("depth", std::to_string(e.radius));
    em.setParticleVelocity(0.5f, 1.5f);
    em.setTimeToLive(life * 0.4f, life * 0.6f);
    const Ogre::ColourValue tint = toOgre(e.tint);
    em.setColour(Ogre::ColourValue(1, 0.85f, 0.3f) * tint, Ogre::ColourValue(1, 1, 0.8f) * tint);
    fade(system, -1, -1, -1, 0);
}

// An area emitter's box has its depth along the emission direction (up) and its width
// and height across it: a flat patch of `radius` on the ground, `thickness` deep.
void flatArea(Ogre::ParticleEmitter& em, float radius, float thickness) {
    em.setParameter("width", std::to_string(radius * 2));
    em.setParameter("height", std::to_string(radius * 2));
    em.setParameter("depth", std::to_string(thickness));
}

// Flames over a flat area of `radius`: yellow at the root, orange, then a dark red that
// fades out as each flame licks up and shrinks; `duration` is how long one flame lives.
void flames(Ogre::ParticleSystem& system, Ogre::ParticleEmitter& em, const ParticleEmitter& e,
            float life) {
    const float size = std::clamp(e.radius * 0.45f, 0.35f, 1.8f);
    system.setDefaultDimensions(size, size * 1.3f);
    flatArea(em, e.radius, 0.2f);
    em.setAngle(Ogre::Degree(10));
    em.setParticleVelocity(size * 0.9f, size * 1.8f);
    em.setTimeToLive(life * 0.6f, life);
    Ogre::ParticleAffector* colours = system.addAffector("ColourInterpolator");
    const char* stages[][2] = {{"0", "1 0.85 0.45 1"},
                               {"0.3", "1 0.5 0.1 1"},
                               {"0.7", "0.5 0.1 0.02 1"},
                               {"1", "0 0 0 1"}};
    for (int i = 0; i < 4; ++i) {
        colours->setParameter("time" + std::to_string(i), stages[i][0]);
        colours->setParameter("colour" + std::to_string(i), stages[i][1]);
    }
    system.addAffector("Scaler")->setParameter("rate", std::to_string(-size * 0.5f / life));
}

// Dark smoke rolling up from an area of `radius`, growing and thinning out.
void smoke(Ogre::ParticleSystem& system, Ogre::ParticleEmitter& em, const ParticleEmitter& e,
           float life) {
    const float size = std::clamp(e.radius * 0.8f, 0.8f, 4.0f);
    system.setDefaultDimensions(size, size);
    flatArea(em, e.radius, 0.5f);
    em.setAngle(Ogre::Degree(10));
    em.setParticleVelocity(1.2f, 2.2f);
    em.setTimeToLive(life * 0.7f, life);
    const Ogre::ColourValue tint = toOgre(e.tint);
    em.setColour(Ogre::ColourValue(0.1f, 0.09f, 0.09f, 0.75f) * tint,
                 Ogre::ColourValue(0.2f, 0.19f, 0.18f, 0.65f) * tint);
    fade(system, 0.03f, 0.03f, 0.03f, -0.65f / life);
    system.addAffector("Scaler")->setParameter("rate", std::to_string(size * 1.2f / life));
    system.addAffector("LinearForce")->setParameter("force_vector", "0.4 0.3 0");
    tumble(system, 20);
}

// Grey-brown dust puffing up where the emitter is, growing and thinning out.
void dust(Ogre::ParticleSystem& system, Ogre::ParticleEmitter& em, const ParticleEmitter& e,
          float life) {
    system.setDefaultDimensions(0.5f, 0.5f);
    em.setAngle(Ogre::Degree(50));
    em.setParticleVelocity(0.3f, 0.9f);
    em.setTimeToLive(life * 0.6f, life);
    const Ogre::ColourValue tint = toOgre(e.tint);
    em.setColour(Ogre::ColourValue(0.62f, 0.58f, 0.52f, 0.5f) * tint,
                 Ogre::ColourValue(0.72f, 0.68f, 0.6f, 0.35f) * tint);
    fade(system, 0, 0, 0, -0.45f / life);
    system.addAffector("Scaler")->setParameter("rate", std::to_string(e.radius / life));
}

}  // namespace

ParticleEffects::ParticleEffects(Ogre::SceneManager& scene) : scene_(scene) {}

ParticleEffects::Effect ParticleEffects::make(ParticleEmitter& e) {
    using Kind = ParticleEmitter::Kind;
    const Look look = e.kind == Kind::Sparkle ? Look::Sparkle
                      : e.kind == Kind::Fire  ? Look::Flame
                      : e.kind == Kind::Smoke ? Look::Smoke
                      : e.kind == Kind::Dust  ? Look::Dust
                                              : Look::Confetti;
    const float life = std::clamp(e.duration, 0.3f, look == Look::Smoke ? 8.0f : 3.0f);
    const int count = std::max(e.count, 1);
    Effect fx;
    fx.emitter = e.weakAs(&e);
    // A stream holds the particles of one lifetime; a burst all of its particles.
    fx.system = scene_.createParticleSystem(static_cast<std::size_t>(count) + 16);
    fx.system->setMaterialName(particleMaterial(look));
    fx.system->setCastShadows(false);
    fx.system->setRenderQueueGroup(kTransparentQueue);
    Ogre::ParticleEmitter* em =
        fx.system->addEmitter(look == Look::Confetti || look == Look::Dust ? "Point"
                              : look == Look::Sparkle                      ? "Ellipsoid"
                                                                           : "Box");
    em->setDirection(Ogre::Vector3::UNIT_Y);
    if (e.streams()) {
        em->setEmissionRate(float(count) / life);  // the pool is full once the first particles die
    } else {
        const float burst = look == Look::Sparkle ? 0.2f : 0.15f;
        em->setEmissionRate(float(count) / burst);
        em->setDuration(burst);
    }
    switch (look) {
        case Look::Confetti:
            confetti(*fx.system, *em, e, life);
            break;
        case Look::Sparkle:
            sparkle(*fx.system, *em, e, life);
            break;
        case Look::Flame:
            flames(*fx.system, *em, e, life);
            break;
        case Look::Smoke:
            smoke(*fx.system, *em, e, life);
            break;
        case Look::Dust:
            dust(*fx.system, *em, e, life);
            break;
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
    // burst out (a stream stops flowing and what is in the air dies out) and stays ready
    // for the next one until the emitter is destroyed.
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
        if (e->streams()) {
            if (!fx.wasPlaying) fx.system->getEmitter(0)->setEnabled(true);
            fx.node->setPosition(toOgre(e->transform().position()));
        } else if (!fx.wasPlaying || e->age() < fx.lastAge) {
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
        Effect& fx = it->second;
        if (!fx.seen && fx.wasPlaying && fx.emitter->streams()) {
            fx.system->getEmitter(0)->setEnabled(false);  // a stream stops flowing
        }
        if (!fx.seen) fx.wasPlaying = false;
        ++it;
    }
}

}  // namespace engine
