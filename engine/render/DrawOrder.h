#pragma once
// The order the 3D view draws in, so that software GL shades each pixel about once:
//   kOpaqueQueue       what stands up from the ground, nearest first (a pixel hidden
//                      behind something already drawn fails its depth test unshaded)
//   kGroundQueue       flat shapes on the ground, after what covers them
//   the sky            Ogre's late sky queue: only where nothing else was drawn
//   kTransparentQueue  glows and particles, blended back to front over all of it
// and the UI's overlay last.
#include <OgreRenderQueue.h>
#include <OgreSceneManager.h>

#include <cstdint>

namespace engine {

constexpr std::uint8_t kOpaqueQueue = Ogre::RENDER_QUEUE_MAIN;
constexpr std::uint8_t kGroundQueue = Ogre::RENDER_QUEUE_MAIN + 1;
constexpr std::uint8_t kTransparentQueue = Ogre::RENDER_QUEUE_SKIES_LATE + 1;

// Sorts the opaque queues front to back each time a camera gathers what it sees (Ogre
// resets the queues' sorting to grouping by material before that).
class DrawOrder : public Ogre::SceneManager::Listener {
public:
    explicit DrawOrder(Ogre::SceneManager& scene);
    ~DrawOrder() override;
    DrawOrder(const DrawOrder&) = delete;
    DrawOrder& operator=(const DrawOrder&) = delete;

    void preFindVisibleObjects(Ogre::SceneManager* scene,
                               Ogre::SceneManager::IlluminationRenderStage stage,
                               Ogre::Viewport* viewport) override;

private:
    Ogre::SceneManager& scene_;
};

}  // namespace engine
