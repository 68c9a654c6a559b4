#include "engine/render/OgreLights.h"

#include <OgreLight.h>

#include "engine/graphics/Light.h"
#include "engine/render/OgreConvert.h"

namespace engine {

void applyLight(Ogre::Light& ogre, const Light& light) {
    switch (light.type) {
        case Light::Type::Directional:
            ogre.setType(Ogre::Light::LT_DIRECTIONAL);
            break;
        case Light::Type::Point:
            ogre.setType(Ogre::Light::LT_POINT);
            break;
        case Light::Type::Spot:
            ogre.setType(Ogre::Light::LT_SPOTLIGHT);
            break;
    }
    ogre.setDiffuseColour(toOgre(light.color, light.intensity));
    ogre.setSpecularColour(toOgre(light.color, light.intensity * 0.5f));
    if (light.type != Light::Type::Directional) {
        // 1 / (1 + 20 (d / range)^2): a lamp 4 to 5 m up lights a pool of several metres
        // round its foot and has faded to a twentieth at its range; Ogre cuts it off at
        // twice the range, where the eightieth left leaves no visible edge.
        ogre.setAttenuation(2 * light.range, 1.0f, 0.0f, 20.0f / (light.range * light.range));
        ogre.setSpotlightOuterAngle(Ogre::Degree(light.spotAngle));
    }
    ogre.setCastShadows(light.type == Light::Type::Directional && light.shadows);
}

}  // namespace engine
