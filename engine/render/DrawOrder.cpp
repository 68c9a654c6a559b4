/*
 * Sets two render queues to draw nearest first, registered as a scene listener for as long as the
 * object lives; the scene must outlive it.
 */
#include "engine/render/DrawOrder.h"

#include <OgreRenderQueueSortingGrouping.h>

namespace engine {

DrawOrder::DrawOrder(Ogre::SceneManager& scene) : scene_(scene) {
    scene_.addListener(this);
}

DrawOrder::~DrawOrder() {
    scene_.removeListener(this);
}

void DrawOrder::preFindVisibleObjects(Ogre::SceneManager* scene,
                                      Ogre::SceneManager::IlluminationRenderStage,
                                      Ogre::Viewport*) {
    for (std::uint8_t id : {kOpaqueQueue, kGroundQueue}) {
        Ogre::RenderQueueGroup* group = scene->getRenderQueue()->getQueueGroup(id);
        // Modes add up, so the earlier ones are cleared first to leave only the distance sort.
        group->resetOrganisationModes();
        group->addOrganisationMode(Ogre::QueuedRenderableCollection::OM_SORT_ASCENDING);
    }
}

}  // namespace engine
