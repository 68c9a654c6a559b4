#include "engine/render/SceneView.h"

#include <Ogre.h>
#include <OgreRTShaderSystem.h>

#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderQuality.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/OgreConvert.h"
#include "engine/render/OgreLights.h"
#include "engine/render/RendererMirror.h"
#include "engine/render/ShaderWarmUp.h"
#include "engine/render/ShadowSwitch.h"
#include "engine/render/WindowContext.h"

namespace engine {
namespace {

Ogre::RTShader::RenderState& generatedState() {
    namespace rtss = Ogre::RTShader;
    return *rtss::ShaderGenerator::getSingleton().getRenderState(rtss::ShaderGenerator::DEFAULT_SCHEME_NAME);
}

}  // namespace

SceneView::SceneView(WindowContext& window, ViewOptions options)
    : options_(std::move(options)), textures_(options_.texturesFolder, "texture/"), materials_(textures_) {
    scene_ = window.getRoot()->createSceneManager();
    window.registerSceneManager(scene_);
    camera_ = scene_->createCamera("view");
    camera_->setAutoAspectRatio(true);
    cameraNode_ = scene_->getRootSceneNode()->createChildSceneNode();
    cameraNode_->attachObject(camera_);
    cameraNode_->setPosition(0, 5, 12);
    // Everything but the shader warm-up's quads, which only its own viewport shows.
    Ogre::MovableObject::setDefaultVisibilityFlags(~ShaderWarmUp::kVisibilityFlag);
    viewport_ = window.getRenderWindow()->addViewport(camera_);
    viewport_->setVisibilityMask(~ShaderWarmUp::kVisibilityFlag);
    // Without the generator's scheme nothing renders on GL3Plus.
    viewport_->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    // The lit shaders are made for the scene's lights (set in syncLights), not for the
    // lamps in view: left to itself the generator remakes every shader the first time
    // more lamps come into view, in the middle of a drive.
    generatedState().setLightCountAutoUpdate(false);
    renderers_ = std::make_unique<RendererMirror>(*scene_, meshes_, materials_);
    particles_ = std::make_unique<ParticleEffects>(*scene_);
    ribbons_ = std::make_unique<RibbonView>(*scene_);
    shadows_ = std::make_unique<ShadowSwitch>(*scene_);
    order_ = std::make_unique<DrawOrder>(*scene_);
    const auto& procedural = Textures::proceduralNames();
    shaders_ = std::make_unique<ShaderWarmUp>(*scene_, *window.getRenderWindow(), materials_,
                                              procedural.empty() ? "white" : procedural.front());
}

SceneView::~SceneView() { release(); }

void SceneView::release() {
    shaders_.reset();
    order_.reset();  // it listens to the scene manager, which the window's close frees
    if (shadows_) shadows_->set(false, 0);  // the shader generator outlives this view
    ribbons_.reset();
    if (renderers_) renderers_->clear();
    for (auto& [key, lamp] : lamps_) drop(lamp);
    lamps_.clear();
    materials_.release();
    skies_.release();
    textures_.release();
}

void SceneView::sync(Engine& engine) {
    if (!tracking_) {
        engine.trackMoves(true);
        tracking_ = true;
    }
    syncSettings(engine);
    renderers_->sync(engine);
    syncLights(engine);
    syncCamera(engine);
    particles_->sync(engine);
    ribbons_->sync(engine);
    warmUp(engine);
    if (++frames_ % 300 == 0) materials_.prune();

}

std::size_t SceneView::renderersShown() const { return renderers_->shown(); }

std::size_t SceneView::meshDrawCalls() const { return renderers_->entities() + renderers_->batches(); }

void SceneView::warmUp(Engine& engine) {
    // From the second frame on, while a start-up page or a menu shows: one texture a
    // frame (painted or read, and its mipmaps made), then the shaders of the scenes it may
    // lead to, so that a scene switched to later finds them made.
    if (frames_ < 2) return;
    if (frames_ == 2) texturesAhead_ = textures_.allNames();
    if (warmed_ < texturesAhead_.size()) {
        textures_.get(texturesAhead_[warmed_++]);
        return;
    }
    shaders_->step(RenderSettings::of(engine).looksAhead, shadows_->on());
}

void SceneView::drop(Lamp& l) {
    if (l.ogre) scene_->destroyLight(l.ogre);
    if (l.node) scene_->destroySceneNode(l.node);
    l.ogre = nullptr;
    l.node = nullptr;
}

void SceneView::syncLights(Engine& engine) {
    bool wantShadows = false;
    Ogre::Vector3i count{0, 0, 0};
    for (auto& [key, l] : lamps_) l.seen = false;
    for (Light* light : engine.active<Light>()) {
        auto [it, isNew] = lamps_.try_emplace(ActiveList::orderOf(*light));
        Lamp& l = it->second;
        l.light = light->weakAs(light);
        l.seen = true;
        if (isNew) {
            l.ogre = scene_->createLight();
            l.node = scene_->getRootSceneNode()->createChildSceneNode();
            l.node->attachObject(l.ogre);
        }
        applyLight(*l.ogre, *light);
        ++count[l.ogre->getType()];
        wantShadows |= l.ogre->getCastShadows();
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
    // Every lit pixel pays for each light its shader is made for: exactly the scene's.
    Ogre::RTShader::RenderState& state = generatedState();
    if (state.getLightCount() != count) {
        state.setLightCount(count);
        Ogre::RTShader::ShaderGenerator::getSingleton().invalidateScheme(
            Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    }
    const int chosen = RenderQuality::of(engine).shadowMapSize;
    const int mapSize = chosen == RenderQuality::kUnset ? options_.shadowMapSize : chosen;
    wantShadows = wantShadows && mapSize > 0 && RenderSettings::of(engine).shadows;
    shadows_->set(wantShadows, mapSize);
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
        // Drawn after the opaque scene: only the pixels nothing else covers are shaded.
        if (sky.empty()) scene_->setSkyBox(false, "");
        else scene_->setSkyBox(true, sky, 200, false);
        skyName_ = sky;
        materials_.setSkyCube(sky.empty() ? std::string() : SkyMaterials::cubeOf(sky));
    }
    const bool detail = RenderQuality::of(engine).surfaceDetail;
    if (detail != materials_.surfaceDetail()) {
        materials_.setSurfaceDetail(detail);
        renderers_->clear();  // every renderer takes up its material's new name
    }
}

}  // namespace engine
