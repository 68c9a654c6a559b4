#pragma once
// Sky boxes from an engine sky material: a cube map with a vertical gradient from the
// horizon colour to the zenith colour, stars when the material is starry. One Ogre
// material per distinct look, made on first use.
#include <OgreMaterial.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/graphics/Material.h"

namespace engine {

class SkyMaterials {
public:
    const std::string& nameFor(const Material& sky);
    // The cube map texture of the sky material `skyName` (a name nameFor gave).
    static std::string cubeOf(const std::string& skyName) { return skyName + "/cube"; }
    void release() { made_.clear(); }

private:
    std::map<std::string, Ogre::MaterialPtr> made_;
};

}  // namespace engine
