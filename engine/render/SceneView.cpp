#include "engine/render/SceneView.h"

#include <Ogre.h>
#include <OgreRTShaderSystem.h>
#include <OgreShadowCameraSetupFocused.h>

#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderQuality.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/render/OgreConvert.h"
#include "engine/render/SunShadow.h"
#include "engine/render/WindowContext.h"

namespace engine {

SceneView::SceneView(WindowContext& window, ViewOptions options)
    : options_(std::move(options)), textures_(options_.texturesFolder, "texture/"), materials_(textures_) {
    scene_ = window.getRoot()->createSceneManager();
    window.registerSceneManager(scene_);
    camera_ = scene_->createCamera("view");
    camera_->setAutoAspectRatio(true);
    cameraNode_ = scene_->getRootSceneNode()->createChildSceneNode();
    cameraNode_->attachObject(camera_);
    cameraNode_->setPosition(0, 5, 12);
    viewport_ = window.getRenderWindow()->addViewport(camera_);
    // Without the generator's scheme nothing renders on GL3Plus.
    viewport_->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    particles_ = std::make_unique<ParticleEffects>(*scene_);
    ribbons_ = std::make_unique<RibbonView>(*scene_);
    scene_->setShadowTextureCount(1);
    scene_->setShadowFarDistance(60);
    scene_->setShadowDirLightTextureOffset(0.4f);
    scene_->setShadowColour(Ogre::ColourValue(0.55f, 0.55f, 0.62f));
    scene_->setShadowCameraSetup(Ogre::ShadowCameraSetupPtr(new Ogre::FocusedShadowCameraSetup()));
}

SceneView::~SceneView() { release(); }

void SceneView::release() {
    if (shadowsOn_) switchShadows(false, 0);  // the shader generator outlives this view
    ribbons_.reset();
    materials_.release();
    skies_.release();
    textures_.release();
}

void SceneView::sync(Engine& engine) {
    syncSettings(engine);
    syncRenderers(engine);
    syncLights(engine);
    syncCamera(engine);
    particles_->sync(engine);
    ribbons_->sync(engine);
    if (++frames_ % 300 == 0) materials_.prune();
}

void SceneView::syncRenderers(const Engine& engine) {
    for (auto& [key, d] : drawn_) d.seen = false;
    for (MeshRenderer* r : engine.findAll<MeshRenderer>(true)) {
        auto [it, isNew] = drawn_.try_emplace(r);
        Drawn& d = it->second;
        if (!isNew && d.renderer.get() != r) drop(d);  // another renderer at a reused address
        d.renderer = r->weakAs(r);
        d.seen = true;
        place(d, *r);
    }
    for (auto it = drawn_.begin(); it != drawn_.end();) {
        if (!it->second.seen) {
            drop(it->second);
            it = drawn_.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneView::place(Drawn& d, MeshRenderer& r) {
    bool visible = r.isActiveAndEnabled();
    if (!visible) {
        if (d.node) d.node->setVisible(false);
        return;
    }
    const std::string& mesh = meshes_.meshFor(r.shape);
    if (!d.entity || d.mesh != mesh) {
        if (d.entity) scene_->destroyEntity(d.entity);
        d.entity = scene_->createEntity(mesh);
        if (!d.node) d.node = scene_->getRootSceneNode()->createChildSceneNode();
        d.node->attachObject(d.entity);
        d.mesh = mesh;
        d.material.clear();
    }
    const std::string& material = r.materials.empty() ? materials_.fallback() : materials_.nameFor(r.material());
    if (material != d.material) {
        d.entity->setMaterialName(material);
        d.material = material;
    }
    bool unlit = !r.materials.empty() && r.material() && r.material()->unlit;
    d.entity->setCastShadows(r.castShadows && !unlit && r.shape.kind != MeshKind::Plane);
    const Transform& t = r.transform();
    d.node->setPosition(toOgre(t.position()));
    d.node->setOrientation(toOgre(t.rotation()));
    d.node->setScale(toOgreScale(t.lossyScale()));
    d.node->setVisible(true);
}

void SceneView::drop(Drawn& d) {
    if (d.entity) scene_->destroyEntity(d.entity);
    if (d.node) scene_->destroySceneNode(d.node);
    d.entity = nullptr;
    d.node = nullptr;
    d.mesh.clear();
    d.material.clear();
}

void SceneView::drop(Lamp& l) {
    if (l.ogre) scene_->destroyLight(l.ogre);
    if (l.node) scene_->destroySceneNode(l.node);
    l.ogre = nullptr;
    l.node = nullptr;
}

void SceneView::syncLights(Engine& engine) {
    bool wantShadows = false;
    for (auto& [key, l] : lamps_) l.seen = false;
    for (Light* light : engine.findAll<Light>(true)) {
        auto [it, isNew] = lamps_.try_emplace(light);
        Lamp& l = it->second;
        if (!isNew && l.light.get() != light) drop(l);
        l.light = light->weakAs(light);
        l.seen = true;
        if (!l.ogre) {
            l.ogre = scene_->createLight();
            l.node = scene_->getRootSceneNode()->createChildSceneNode();
            l.node->attachObject(l.ogre);
        }
        bool on = light->isActiveAndEnabled();
        l.ogre->setVisible(on);
        if (!on) continue;
        switch (light->type) {
        case Light::Type::Directional: l.ogre->setType(Ogre::Light::LT_DIRECTIONAL); break;
        case Light::Type::Point: l.ogre->setType(Ogre::Light::LT_POINT); break;
        case Light::Type::Spot: l.ogre->setType(Ogre::Light::LT_SPOTLIGHT); break;
        }
        l.ogre->setDiffuseColour(toOgre(light->color, light->intensity));
        l.ogre->setSpecularColour(toOgre(light->color, light->intensity * 0.5f));
        if (light->type != Light::Type::Directional) {
            // 1 / (1 + 20 (d / range)^2): a lamp 4 to 5 m up lights a pool of several metres
            // round its foot and has faded to a twentieth at its range; Ogre cuts it off at
            // twice the range, where the eightieth left leaves no visible edge.
            l.ogre->setAttenuation(2 * light->range, 1.0f, 0.0f, 20.0f / (light->range * light->range));
            l.ogre->setSpotlightOuterAngle(Ogre::Degree(light->spotAngle));
        }
        bool casts = light->type == Light::Type::Directional && light->shadows;
        l.ogre->setCastShadows(casts);
        wantShadows |= casts;
        const Transform& t = light->transform();
        l.node->setPosition(toOgre(t.position()));
        l.node->setDirection(toOgre(t.forward()), Ogre::Node::TS_WORLD);
    }
    for (auto it = lamps_.begin(); it != lamps_.end();) {
        if (!it->second.seen) {
            drop(it->second);
            it = lamps_.erase(it);
        } else {
            ++it;
        }
    }
    const int chosen = RenderQuality::of(engine).shadowMapSize;
    const int mapSize = chosen == RenderQuality::kUnset ? options_.shadowMapSize : chosen;
    wantShadows = wantShadows && mapSize > 0 && RenderSettings::of(engine).shadows;
    if (shadowsOn_ && (!wantShadows || mapSize != shadowMapSize_)) switchShadows(false, 0);
    if (wantShadows && !shadowsOn_) switchShadows(true, mapSize);
}

void SceneView::switchShadows(bool on, int mapSize) {
    // The lit shaders look the sun's depth map up themselves (SunShadow): no second,
    // blended pass over the receivers, the costliest part of shadows on software GL.
    namespace rtss = Ogre::RTShader;
    auto& generator = rtss::ShaderGenerator::getSingleton();
    rtss::RenderState* state = generator.getRenderState(rtss::ShaderGenerator::DEFAULT_SCHEME_NAME);
    if (on) {
        scene_->setShadowTextureSettings(std::uint16_t(mapSize), 1, Ogre::PF_DEPTH16);
        shadowReceiver_ = generator.createSubRenderState(SunShadow::Type);
        state->addTemplateSubRenderState(shadowReceiver_);
    } else if (shadowReceiver_) {
        state->removeSubRenderState(shadowReceiver_);
        shadowReceiver_ = nullptr;
    }
    scene_->setShadowTechnique(on ? Ogre::SHADOWTYPE_TEXTURE_ADDITIVE_INTEGRATED : Ogre::SHADOWTYPE_NONE);
    generator.invalidateScheme(rtss::ShaderGenerator::DEFAULT_SCHEME_NAME);
    shadowsOn_ = on;
    shadowMapSize_ = on ? mapSize : 0;
}

void SceneView::syncCamera(const Engine& engine) {
    Camera* cam = Camera::current(engine);
    if (!cam) return;
    const Transform& t = cam->transform();
    cameraNode_->setPosition(toOgre(t.position()));
    cameraNode_->setOrientation(toOgre(t.rotation()));
    camera_->setFOVy(Ogre::Degree(cam->fieldOfView));
    camera_->setNearClipDistance(std::max(cam->nearClip, 0.01f));
    camera_->setFarClipDistance(std::max(cam->farClip, cam->nearClip + 1));
}

void SceneView::syncSettings(Engine& engine) {
    RenderSettings& s = RenderSettings::of(engine);
    scene_->setAmbientLight(toOgre(s.ambientLight));
    Ogre::ColourValue background = toOgre(s.fog.enabled ? s.fog.color : Color{0.55f, 0.65f, 0.75f, 1});
    if (s.fog.enabled) scene_->setFog(Ogre::FOG_LINEAR, background, 0, s.fog.start, s.fog.end);
    else scene_->setFog(Ogre::FOG_NONE);
    viewport_->setBackgroundColour(background);
    std::string sky = s.skybox ? skies_.nameFor(*s.skybox) : std::string();
    if (sky != skyName_) {
        if (sky.empty()) scene_->setSkyBox(false, "");
        else scene_->setSkyBox(true, sky, 200);
        skyName_ = sky;
    }
}

}  // namespace engine
