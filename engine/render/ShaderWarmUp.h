#pragma once
// Makes the lit shaders of a scene still to come while another one shows. Each kind of
// material the cache can make (textured or not, lit or unlit, opaque or transparent,
// with vertex colours, mirroring the sky, receiving the sun's shadow) is drawn once,
// one kind a frame, on a small quad in a viewport of a few pixels under the main one,
// in a scheme of its own whose shaders are made for the coming scene's lights and fog
// and the sun's shadow as it is now (the scene's own fog is set aside while that
// viewport draws). The generated programs are named after their source,
// so the coming scene's materials find them made, and the driver has built the
// variants that drawing them needs; the warm-up's materials stay, so that the programs
// outlive the scene that made them.
#include <OgreColourValue.h>
#include <OgreCommon.h>
#include <OgreMaterialManager.h>
#include <OgreRenderTargetListener.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSettings.h"

namespace Ogre {
class Camera;
class Entity;
class RenderWindow;
class SceneManager;
class SceneNode;
class Viewport;
namespace RTShader {
class SubRenderState;
}
}  // namespace Ogre

namespace engine {

class MaterialCache;

class ShaderWarmUp : public Ogre::MaterialManager::Listener, public Ogre::RenderTargetListener {
public:
    // Objects of the warm-up carry this visibility flag; every other object and the
    // main viewport leave it out.
    static constexpr std::uint32_t kVisibilityFlag = 1u << 30;

    ShaderWarmUp(Ogre::SceneManager& scene, Ogre::RenderWindow& window, MaterialCache& materials,
                 std::string texture);
    ~ShaderWarmUp() override;
    ShaderWarmUp(const ShaderWarmUp&) = delete;
    ShaderWarmUp& operator=(const ShaderWarmUp&) = delete;

    // Once a frame, before the render: draws the next kind for the first of `looks` not
    // yet warmed, with the sun's shadow on or off as the scene has it.
    void step(const std::vector<ShaderLook>& looks, bool shadows);

    Ogre::Technique* handleSchemeNotFound(unsigned short schemeIndex, const Ogre::String& schemeName,
                                          Ogre::Material* original, unsigned short lodIndex,
                                          const Ogre::Renderable* renderable) override;
    void preViewportUpdate(const Ogre::RenderTargetViewportEvent& event) override;
    void postViewportUpdate(const Ogre::RenderTargetViewportEvent& event) override;

private:
    struct Warmed {
        ShaderLook look;
        bool shadows = false;
        bool operator==(const Warmed&) const = default;
    };
    struct SceneFog {
        Ogre::FogMode mode = Ogre::FOG_NONE;
        Ogre::ColourValue colour = Ogre::ColourValue::White;
        float density = 0, start = 0, end = 1;
    };
    void begin(const Warmed& what);
    void finish();
    void clearShown();

    Ogre::SceneManager& scene_;
    Ogre::RenderWindow& window_;
    MaterialCache& materials_;
    std::string texture_;  // a texture of the usual format, for the textured kinds
    std::vector<MaterialRef> kinds_;
    std::vector<std::string> meshes_;  // without and with vertex colours
    std::vector<Warmed> warmed_;
    std::unique_ptr<Warmed> current_;
    SceneFog sceneFog_;  // the scene's, while the warm-up's viewport draws
    std::size_t next_ = 0;  // the next kind to draw
    Ogre::Camera* camera_ = nullptr;
    Ogre::SceneNode* node_ = nullptr;
    Ogre::Viewport* viewport_ = nullptr;
    Ogre::RTShader::SubRenderState* receiver_ = nullptr;
    std::vector<Ogre::Entity*> shown_;
};

}  // namespace engine
