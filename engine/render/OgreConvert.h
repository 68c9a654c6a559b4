#pragma once
// The engine's world has +Z forward with +X to the right (left-handed); Ogre's is
// right-handed with cameras looking down -Z. Mirroring Z maps one onto the other:
// positions flip z, rotations flip the x and y parts of the quaternion, scales and
// meshes that are symmetric in z stay as they are.
#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include "engine/core/Math.h"

namespace engine {

inline Ogre::Vector3 toOgre(Vec3 v) { return {v.x, v.y, -v.z}; }
inline Ogre::Quaternion toOgre(Quat q) { return {q.w, -q.x, -q.y, q.z}; }
inline Ogre::Vector3 toOgreScale(Vec3 s) { return {s.x, s.y, s.z}; }
inline Ogre::ColourValue toOgre(Color c) { return Ogre::ColourValue(c.r, c.g, c.b, c.a); }
inline Ogre::ColourValue toOgre(Color c, float intensity) {
    return Ogre::ColourValue(c.r * intensity, c.g * intensity, c.b * intensity, c.a);
}

}  // namespace engine
