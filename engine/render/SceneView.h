#pragma once
// The 3D view: mirrors the engine's object tree into an Ogre scene once a frame. It
// only reads game state: every mesh renderer becomes an entity at its object's world
// pose (shown while active and enabled), the current camera drives the view, lights,
// sky, ambient light, fog and the shadow switch follow the scene's settings, the
// shadow map's size follows the render quality, particle emitters play their bursts
// and line ribbons become bands.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/render/MaterialCache.h"
#include "engine/render/ParticleEffects.h"
#include "engine/render/RibbonView.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/SkyMaterials.h"
#include "engine/render/Textures.h"

namespace Ogre {
class Camera;
class Entity;
class Light;
class SceneManager;
class SceneNode;
class Viewport;
namespace RTShader {
class SubRenderState;
}
}  // namespace Ogre

namespace engine {

class Camera;
class Engine;
class Light;
class MeshRenderer;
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
    Textures& textures() { return textures_; }

private:
    struct Drawn {
        Weak<MeshRenderer> renderer;
        Ogre::SceneNode* node = nullptr;
        Ogre::Entity* entity = nullptr;
        std::string mesh, material;
        bool seen = false;
    };
    struct Lamp {
        Weak<Light> light;
        Ogre::Light* ogre = nullptr;
        Ogre::SceneNode* node = nullptr;
        bool seen = false;
    };
    void syncRenderers(const Engine& engine);
    void syncLights(Engine& engine);
    void syncCamera(const Engine& engine);
    void syncSettings(Engine& engine);
    void switchShadows(bool on, int mapSize);
    void place(Drawn& d, MeshRenderer& r);
    void drop(Drawn& d);
    void drop(Lamp& l);

    ViewOptions options_;
    Ogre::SceneManager* scene_ = nullptr;
    Ogre::Camera* camera_ = nullptr;
    Ogre::SceneNode* cameraNode_ = nullptr;
    Ogre::Viewport* viewport_ = nullptr;
    Textures textures_;
    ShapeMeshes meshes_;
    MaterialCache materials_;
    SkyMaterials skies_;
    std::unique_ptr<ParticleEffects> particles_;
    std::unique_ptr<RibbonView> ribbons_;
    std::map<const MeshRenderer*, Drawn> drawn_;
    std::map<const Light*, Lamp> lamps_;
    std::string skyName_;
    Ogre::RTShader::SubRenderState* shadowReceiver_ = nullptr;  // in the lit shaders while shadows are on
    bool shadowsOn_ = false;
    int shadowMapSize_ = 0;  // of the map in use while shadows are on
    long frames_ = 0;
};

}  // namespace engine
