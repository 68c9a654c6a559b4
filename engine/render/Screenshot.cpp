#include "engine/render/Screenshot.h"

#include <OgreException.h>
#include <OgreRenderWindow.h>

#include "engine/core/Log.h"

namespace engine {

bool writeScreenshot(Ogre::RenderWindow& window, const std::string& file) {
    try {
        // The last render swapped buffers; draw once more without swapping so the
        // back buffer holds a complete frame to read.
        window.update(false);
        window.writeContentsToFile(file);
    } catch (const Ogre::Exception& e) {
        Log::error("screenshot " + file + " failed: " + e.getDescription());
        return false;
    }
    Log::debug("screenshot written: " + file);
    return true;
}

}  // namespace engine
