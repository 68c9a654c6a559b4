/*
 * Draws sample materials in a tiny viewport so that their shaders exist before a scene needs them.
 * step drives it once a frame: it picks the first look not yet done for the current shadow
 * setting, begin sets up the scheme, camera and viewport, and later steps show the next kinds
 * until finish takes it all down. During the render Ogre calls back: handleSchemeNotFound supplies
 * the generated techniques, and the viewport callbacks swap the fog in and out.
 */
#include "engine/render/ShaderWarmUp.h"

#include <Ogre.h>
#include <OgreRTShaderSystem.h>

#include <algorithm>

#include "engine/render/MaterialCache.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SunShadow.h"

namespace engine {
namespace {

namespace rtss = Ogre::RTShader;

const char* const kScheme = "WarmUp";
constexpr std::size_t kKindsPerFrame = 1;  // each may cost a frame's time: the menu goes on smoothly
const Ogre::Vector3 kAt{0, -5000, 0};  // far below any scene

// Each bit of the counter switches one property, so 64 combinations less the 16 both unlit and
// receiving leave 48 kinds. For example 37 = 32 + 4 + 1 is a lit, textured, transparent surface
// that receives shadows.
std::vector<MaterialRef> everyKind(const std::string& texture) {
    std::vector<MaterialRef> kinds;
    for (unsigned bits = 0; bits < 64; ++bits) {
        const bool unlit = bits & 2, receive = bits & 32;
        if (unlit && receive) continue;  // unlit surfaces take no shadow
        MaterialRef m = makeMaterial("warm-up", Color{0.5f, 0.5f, 0.5f, 0.5f});
        if (bits & 1) m->texture = texture;
        m->unlit = unlit;
        m->transparent = bits & 4;
        m->vertexColors = bits & 8;
        m->skyReflection = bits & 16 ? 0.3f : 0.0f;
        m->receiveShadows = receive;
        kinds.push_back(std::move(m));
    }
    return kinds;
}

// Vertex colours live in the mesh, so coloured and plain materials need a quad each. The corners
// run anticlockwise seen from +Z, the side the camera is on, so the front face is what it sees.
std::string quad(const std::string& name, bool coloured) {
    MeshBuilder b;
    const Ogre::Vector3 n = Ogre::Vector3::UNIT_Z;
    auto corner = [&](float x, float y, float u, float v) {
        return coloured ? b.addVertex({x, y, 0}, n, {u, v}, Ogre::ColourValue::White)
                        : b.addVertex({x, y, 0}, n, {u, v});
    };
    const auto a = corner(-1, -1, 0, 1), c = corner(1, -1, 1, 1), d = corner(1, 1, 1, 0), e = corner(-1, 1, 0, 0);
    b.addTriangle(a, c, d);
    b.addTriangle(a, d, e);
    b.build(name);
    return name;
}

}  // namespace

ShaderWarmUp::ShaderWarmUp(Ogre::SceneManager& scene, Ogre::RenderWindow& window, MaterialCache& materials,
                           std::string texture)
    : scene_(scene), window_(window), materials_(materials), texture_(std::move(texture)) {
    Ogre::MaterialManager::getSingleton().addListener(this, kScheme);
}

ShaderWarmUp::~ShaderWarmUp() {
    // Takes down a warm-up that is still under way, so the window keeps no listener pointing at a
    // destroyed object.
    finish();
    Ogre::MaterialManager::getSingleton().removeListener(this, kScheme);
}

void ShaderWarmUp::step(const std::vector<ShaderLook>& looks, bool shadows) {
    // The quads of the previous step have been rendered by now, so they can go.
    clearShown();
    if (!current_) {
        auto todo = std::find_if(looks.begin(), looks.end(), [&](const ShaderLook& look) {
            // Look and shadow setting are compared together: switching the shadows makes a look
            // count as not yet warmed. A warm-up under way keeps the setting it began with.
            return std::find(warmed_.begin(), warmed_.end(), Warmed{look, shadows}) == warmed_.end();
        });
        if (todo == looks.end()) return;
        begin({*todo, shadows});
    }
    // Closing comes one step after the last kind was added, so that this kind still gets its
    // render. With 48 kinds at one a frame, a look is closed on its 49th step.
    if (next_ >= kinds_.size()) {
        // Must come before finish, which clears current_.
        warmed_.push_back(*current_);
        finish();
        return;
    }
    for (std::size_t i = 0; i < kKindsPerFrame && next_ < kinds_.size(); ++i, ++next_) {
        const MaterialRef& kind = kinds_[next_];
        // Index 1 is the quad with vertex colours, index 0 the plain one.
        Ogre::Entity* e = scene_.createEntity(meshes_[kind->vertexColors ? 1 : 0]);
        e->setMaterialName(materials_.nameFor(kind));
        e->setVisibilityFlags(kVisibilityFlag);
        e->setCastShadows(false);
        node_->attachObject(e);
        shown_.push_back(e);
    }
}

void ShaderWarmUp::begin(const Warmed& what) {
    current_ = std::make_unique<Warmed>(what);
    const LightCounts& look = what.look.lights;
    const bool shadows = what.shadows;
    next_ = 0;
    // Kinds and quads are the same for every look, so they are built on the first begin and
    // reused, and each mesh name is built once.
    if (kinds_.empty()) {
        kinds_ = everyKind(texture_);
        meshes_ = {quad("warm-up/plain", false), quad("warm-up/coloured", true)};
    }
    auto& generator = rtss::ShaderGenerator::getSingleton();
    if (!generator.hasRenderState(kScheme)) generator.createScheme(kScheme);
    rtss::RenderState* state = generator.getRenderState(kScheme);
    // Otherwise the generator would take the light counts from the scene showing now, not the
    // coming one.
    state->setLightCountAutoUpdate(false);
    // Counted by Ogre::Light::LightTypes: point, directional, spot.
    state->setLightCount(Ogre::Vector3i(look.point, look.directional, look.spot));
    if (shadows) {
        // The pointer is kept so that finish can remove this state again; left in the scheme, it
        // would also shape the shaders of a later look without shadows.
        receiver_ = generator.createSubRenderState(SunShadow::Type);
        state->addTemplateSubRenderState(receiver_);
    }
    // The scheme is shared by all looks, so what was generated for the previous one has to be made
    // anew.
    generator.invalidateScheme(kScheme);

    camera_ = scene_.createCamera("warm-up");
    camera_->setNearClipDistance(0.1f);
    node_ = scene_.getRootSceneNode()->createChildSceneNode(kAt);
    // Ogre cameras look along -Z, so three units towards +Z puts the quad in view.
    Ogre::SceneNode* eye = scene_.getRootSceneNode()->createChildSceneNode(kAt + Ogre::Vector3(0, 0, 3));
    eye->attachObject(camera_);
    // A few pixels in the window's corner, drawn before the main viewport covers them.
    viewport_ = window_.addViewport(camera_, -1, 0, 0, 8.0f / window_.getWidth(), 8.0f / window_.getHeight());
    viewport_->setMaterialScheme(kScheme);
    viewport_->setVisibilityMask(kVisibilityFlag);
    viewport_->setSkiesEnabled(false);
    viewport_->setOverlaysEnabled(false);
    viewport_->setShadowsEnabled(shadows);
    window_.addListener(this);
}

// Each part is checked before it is released and then set to null, so calling this twice or with
// nothing begun does no harm. The quads go before their node, and the viewport before the camera
// it draws with.
void ShaderWarmUp::finish() {
    clearShown();
    if (viewport_) {
        window_.removeListener(this);
        window_.removeViewport(viewport_->getZOrder());
    }
    viewport_ = nullptr;
    if (camera_) {
        // The camera's node has to be fetched while the camera still exists.
        Ogre::SceneNode* eye = camera_->getParentSceneNode();
        scene_.destroyCamera(camera_);
        scene_.destroySceneNode(eye);
        scene_.destroySceneNode(node_);
    }
    camera_ = nullptr;
    node_ = nullptr;
    if (receiver_) {
        auto& generator = rtss::ShaderGenerator::getSingleton();
        generator.getRenderState(kScheme)->removeSubRenderState(receiver_);
        receiver_ = nullptr;
    }
    current_.reset();
}

void ShaderWarmUp::clearShown() {
    for (Ogre::Entity* e : shown_) scene_.destroyEntity(e);
    shown_.clear();
}

void ShaderWarmUp::preViewportUpdate(const Ogre::RenderTargetViewportEvent& event) {
    // The window reports each of its viewports here; changing the fog for another one would alter
    // the visible scene.
    if (event.source != viewport_) return;
    sceneFog_ = {scene_.getFogMode(), scene_.getFogColour(), scene_.getFogDensity(), scene_.getFogStart(),
                 scene_.getFogEnd()};
    // The generated shaders differ with the fog's presence only, not its numbers.
    scene_.setFog(current_->look.fog ? Ogre::FOG_LINEAR : Ogre::FOG_NONE, sceneFog_.colour, 0, 60, 250);
}

void ShaderWarmUp::postViewportUpdate(const Ogre::RenderTargetViewportEvent& event) {
    if (event.source != viewport_) return;
    // Puts the scene's fog back before the main viewport, which comes later in the order, draws.
    scene_.setFog(sceneFog_.mode, sceneFog_.colour, sceneFog_.density, sceneFog_.start, sceneFog_.end);
}

Ogre::Technique* ShaderWarmUp::handleSchemeNotFound(unsigned short, const Ogre::String& schemeName,
                                                    Ogre::Material* original, unsigned short,
                                                    const Ogre::Renderable*) {
    // Null leaves the other schemes to Ogre's usual handling.
    if (schemeName != kScheme) return nullptr;
    auto& generator = rtss::ShaderGenerator::getSingleton();
    // The new technique is derived from the material's default scheme and added to the material
    // itself, which is why the loop below can find it by scheme name once validation has generated
    // its shaders.
    if (!generator.createShaderBasedTechnique(*original, Ogre::MaterialManager::DEFAULT_SCHEME_NAME, kScheme))
        return nullptr;
    generator.validateMaterial(kScheme, original->getName(), original->getGroup());
    for (Ogre::Technique* t : original->getTechniques()) {
        if (t->getSchemeName() == kScheme) return t;
    }
    return nullptr;
}

}  // namespace engine
