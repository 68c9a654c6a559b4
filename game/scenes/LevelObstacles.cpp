/*
 * Builds each obstacle in steps: an object with a shape and a solid collider chosen by kind, a
 * rigid body for the kinds that may topple, then the hit gameplay common to all. Each case leaves
 * `hit` on the object that owns both the collider and the renderer, which the steps after the
 * switch rely on. The rigid body also decides the drawing: an obstacle without one is marked
 * static.
 */
#include "game/scenes/LevelObstacles.h"

#include <string>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ProceduralModels.h"
#include "engine/physics/RigidBody.h"
#include "game/scenes/LevelGameplay.h"
#include "game/scenes/SceneShapes.h"

using engine::MeshKind;
using engine::Object;
using engine::Vec3;
using namespace scene_shapes;

namespace {

// Cones and plastic road barriers are light: hit, they slide and topple.
constexpr float kConeMass = 4;
constexpr float kRoadBarrierMass = 30;

// A parked car: the body part is the obstacle (its renderer blinks), its collider
// covers the whole car.
Object& parkedCar(Object& o, const content::Obstacle& obstacle) {
    const Vec3 size = obstacle.box.size;
    engine::CarShape shape;
    shape.width = size.x;
    shape.length = size.z;
    shape.bodyHeight = size.y * 0.45f;
    // The cabin takes what is left, so that the parts add up to the box's height: at 1.5 m the
    // body gets 0.675 m and the cabin 0.825 m less the ground clearance.
    shape.cabinHeight = size.y - shape.bodyHeight - shape.groundClearance;
    shape.cabinLength = size.z * 0.5f;
    shape.wheelbase = size.z * 0.62f;
    shape.track = size.x * 0.86f;
    shape.wheelRadius = 0.31f;
    // The object's origin is the middle of the box, so the model goes down by half the height to
    // stand on the ground.
    Object& model = child(o, "Model", {0, -size.y / 2, 0});
    auto parts = engine::buildCarModel(model, shape, engine::makeMaterial("parked_paint", obstacle.color));
    Object& body = *parts.body;
    const float bodyY = body.transform().localPosition().y;
    // Moves the collider from the body part's origin to the middle of the car: at 1.5 m high with
    // the body at 0.5, the offset is 0.75 - 0.5 = 0.25. Without it the box would hang too low or
    // too high.
    solid(body, size, {0, size.y / 2 - bodyY, 0});
    return body;
}

}  // namespace

void buildObstacles(Object& root, const std::vector<content::Obstacle>& obstacles, const ScenePalette& palette) {
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        const auto& obstacle = obstacles[i];
        const Vec3 size = obstacle.box.size;
        const std::string n = std::to_string(i);
        Object* hit = nullptr;
        switch (obstacle.kind) {
            case content::ObstacleKind::cone: {
                hit = &boxObject(root, "Cone" + n, obstacle.box);
                draw(*hit, {MeshKind::Cone, size, 0, 12}, palette.cone);
                solid(*hit, size);
                hit->addComponent<engine::RigidBody>(kConeMass);
                break;
            }
            case content::ObstacleKind::bollard: {
                hit = &boxObject(root, "Bollard" + n, obstacle.box);
                draw(*hit, {MeshKind::Cylinder, size, 0, 12}, palette.bollard);
                solid(*hit, size);
                break;
            }
            case content::ObstacleKind::parkedCar:
                hit = &parkedCar(boxObject(root, "ParkedCar" + n, obstacle.box), obstacle);
                break;
            case content::ObstacleKind::barrier: {
                hit = &boxObject(root, "RoadBarrier" + n, obstacle.box);
                draw(*hit, {MeshKind::Box, size}, palette.roadBarrier);
                solid(*hit, size);
                hit->addComponent<engine::RigidBody>(kRoadBarrierMass);
                break;
            }
            case content::ObstacleKind::pillar: {
                hit = &boxObject(root, "Pillar" + n, obstacle.box);
                draw(*hit, {MeshKind::Box, size}, palette.pillar);
                solid(*hit, size);
                break;
            }
        }
        addObstacleGameplay(*hit, obstacle.counts, obstacle.blink, palette);
        // What stands fixed draws merged with the lot until a hit first makes it blink.
        if (!hit->getComponent<engine::RigidBody>()) {
            // Reaches only the renderers on `hit` itself; a parked car's other parts are left to
            // markFixedGeometry.
            for (auto* r : hit->getComponents<engine::MeshRenderer>()) r->isStatic = true;
        }
    }
}
