#pragma once
// Draws one procedural shape with its material at the object's transform. The view
// mirrors the active, enabled mesh renderers, looking again at those that moved or
// changed; nothing here needs a GPU.
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Geometry.h"
#include "engine/graphics/Material.h"

namespace engine {

enum class MeshKind {
    Box,       // size = extents (x, y, z), centred
    Cylinder,  // axis along Y; size.x = diameter, size.y = height
    Cone,      // apex up; size.x = base diameter, size.y = height
    Sphere,    // size.x = diameter
    Plane,     // horizontal quad; size.x by size.z; texture tiles per material tiling
    Ramp,      // wedge rising along +Z from 0 to size.y over size.z, width size.x
    Frustum,   // box whose top face is inset by `taper` (a car cabin, a lamp shade)
    Custom,    // the triangles of `custom`, in the object's own frame
};

struct MeshShape {
    static MeshShape of(CustomMeshRef mesh) {
        MeshShape s{MeshKind::Custom};
        s.custom = std::move(mesh);
        return s;
    }

    MeshKind kind = MeshKind::Box;
    Vec3 size{1, 1, 1};
    float taper = 0.0f;  // Frustum: top face shrink per side, as a share of the base
    int segments = 16;   // round shapes
    // Plane: side of the cells it is cut into, in metres. Lighting is worked out at the
    // corners, so a ground lit by lamps needs small cells to show their pools of light.
    float cellSize = 5.0f;
    // Box and Plane: texture coordinates in metres instead of 0..1 on every face, so that
    // one material (its tiling is then tiles per metre) fits boxes of any size: the
    // windows of a facade keep their size on a wide front and a narrow side alike. On a
    // box's sides v runs up from the bottom edge, so rows of a texture sit on the ground.
    bool uvInMetres = false;
    CustomMeshRef custom = nullptr;  // Custom only
    bool operator==(const MeshShape&) const = default;
};

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshShape shape, MaterialRef material) : shape(shape) {
        materials.push_back(std::move(material));
    }

    MeshShape shape;
    std::vector<MaterialRef> materials;
    bool castShadows = true;
    // Stays where it is, with this shape and material, while shown (a level's walls,
    // kerbs, props and paint): the view may merge it with the other static renderers
    // of its root object, so that they draw in a few calls. One that moves or changes
    // anyway is taken out of the merge and drawn on its own from then on.
    bool isStatic = false;

    const MaterialRef& material() const { return materials.front(); }
    void setMaterial(MaterialRef m) {
        if (materials.empty()) materials.push_back(std::move(m));
        else materials.front() = std::move(m);
    }
};

}  // namespace engine
