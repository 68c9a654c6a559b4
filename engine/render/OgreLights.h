#pragma once
// An engine light's kind, colour, reach and shadow switch on an Ogre light (its pose
// is the caller's).
namespace Ogre {
class Light;
}

namespace engine {

class Light;

void applyLight(Ogre::Light& ogre, const Light& light);

}  // namespace engine
