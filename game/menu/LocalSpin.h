#pragma once
// Turns an object about its own axes by Euler angles in degrees (x pitch, y yaw, z roll).
#include "engine/core/Transform.h"

namespace menu {

inline void spinLocal(engine::Transform& t, engine::Vec3 degrees) {
    if (degrees == engine::Vec3{}) return;
    t.setLocalRotation(t.localRotation() * engine::Quat::euler(degrees.x * engine::kDegToRad,
                                                                degrees.y * engine::kDegToRad,
                                                                degrees.z * engine::kDegToRad));
}

}  // namespace menu
