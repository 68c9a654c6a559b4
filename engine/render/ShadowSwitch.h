#pragma once
// The sun's shadow in a scene, as the game draws it: one depth map fitted to the view
// by a focused shadow camera, looked up by the lit shaders themselves (SunShadow), so
// shadows cost no second, blended pass over the receivers, the costliest part of
// shadows on software GL. Switch it off before the shader generator shuts down.
namespace Ogre {
class SceneManager;
namespace RTShader {
class SubRenderState;
}
}  // namespace Ogre

namespace engine {

class ShadowSwitch {
public:
    explicit ShadowSwitch(Ogre::SceneManager& scene);
    ShadowSwitch(const ShadowSwitch&) = delete;
    ShadowSwitch& operator=(const ShadowSwitch&) = delete;

    // On with a map of `mapSize` pixels, or off; a new size makes the map again.
    void set(bool on, int mapSize);
    bool on() const { return on_; }

private:
    void turn(bool on, int mapSize);

    Ogre::SceneManager& scene_;
    Ogre::RTShader::SubRenderState* receiver_ = nullptr;  // in the lit shaders while on
    bool on_ = false;
    int mapSize_ = 0;  // of the map in use while on
};

}  // namespace engine
