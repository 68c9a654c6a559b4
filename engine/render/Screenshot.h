#pragma once
// Writes the window's last finished frame as a PNG.
#include <string>

namespace Ogre {
class RenderWindow;
}

namespace engine {

// False (with a log line) when the file cannot be written.
bool writeScreenshot(Ogre::RenderWindow& window, const std::string& file);

}  // namespace engine
