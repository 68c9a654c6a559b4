#pragma once
// Ogre meshes for the engine's procedural shapes, one per distinct MeshShape, made on
// first use. Every shape is centred on its bounding box except the plane, which lies
// at y = 0; round shapes have smooth normals, the others flat faces.
#include <map>
#include <string>

#include "engine/graphics/MeshRenderer.h"

namespace engine {

class ShapeMeshes {
public:
    // The name of the Ogre mesh for `shape`, built now if it is new.
    const std::string& meshFor(const MeshShape& shape);

private:
    std::map<std::string, std::string> names_;  // shape key -> mesh name
};

}  // namespace engine
