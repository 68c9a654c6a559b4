#pragma once
// The 3D view: mirrors the engine's object tree into an Ogre scene once a frame, and
// only reads game state. It pays for what changed, not for the scene: active mesh
// renderers become Ogre geometry (merged into few draw calls, RendererMirror) and
// follow their objects only when those move; lights, the current camera, the sky,
// ambient light, fog and the shadow switch follow the scene's settings, the shadow
// map's size follows the render quality, particle emitters play their bursts and line
// ribbons become bands. DrawOrder gives the order everything draws in.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/render/MaterialCache.h"
#include "engine/render/ParticleEffects.h"
#include "engine/render/RibbonView.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/SkyMaterials.h"
#include "engine/render/Textures.h"

namespace Ogre {
class Camera;
class Light;
class SceneManager;
class SceneNode;
class Viewport;
}  // namespace Ogre

namespace engine {

class DrawOrder;
class Engine;
class Light;
class RendererMirror;
class ShaderWarmUp;
class ShadowSwitch;
class WindowContext;

struct ViewOptions {
    int shadowMapSize = 1024;  // 0: no shadows whatever the scene asks; the render quality overrides it once set
    std::filesystem::path texturesFolder;
};

class SceneView {
public:
    SceneView(WindowContext& window, ViewOptions options);
    ~SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    void sync(Engine& engine);
    // Drops every Ogre handle; call before the window closes.
    void release();

    Ogre::SceneManager& sceneManager() { return *scene_; }
    // Mesh renderers shown, and the draw calls they take (entities and merged batches).
    std::size_t renderersShown() const;
    std::size_t meshDrawCalls() const;
    Textures& textures() { return textures_; }

private:
    struct Lamp {
        Weak<Light> light;
        Ogre::Light* ogre = nullptr;
        Ogre::SceneNode* node = nullptr;
        bool seen = false;
    };
    void syncLights(Engine& engine);
    void syncCamera(const Engine& engine);
    void syncSettings(Engine& engine);
    void drop(Lamp& l);
    void warmUp(Engine& engine);

    ViewOptions options_;
    Ogre::SceneManager* scene_ = nullptr;
    Ogre::Camera* camera_ = nullptr;
    Ogre::SceneNode* cameraNode_ = nullptr;
    Ogre::Viewport* viewport_ = nullptr;
    Textures textures_;
    ShapeMeshes meshes_;
    MaterialCache materials_;
    SkyMaterials skies_;
    std::unique_ptr<RendererMirror> renderers_;
    std::unique_ptr<ParticleEffects> particles_;
    std::unique_ptr<RibbonView> ribbons_;
    std::unique_ptr<ShadowSwitch> shadows_;
    std::unique_ptr<ShaderWarmUp> shaders_;
    std::unique_ptr<DrawOrder> order_;
    std::map<std::uint64_t, Lamp> lamps_;  // by the light's place in the engine's lists
    std::string skyName_;
    long frames_ = 0;
    std::vector<std::string> texturesAhead_;
    std::size_t warmed_ = 0;  // of those, made
    bool tracking_ = false;
};

}  // namespace engine
