#pragma once
// The Bullet world of the current scene, an engine system. Each fixed step (120 Hz,
// catch-up capped by the engine clock, which counts the dropped time) it:
//   1. brings bodies and colliders in line with the object tree (joins, teleports,
//      kinematic and static objects moved by game code),
//   2. applies drag, steps Bullet once (vehicle actions run inside the step),
//   3. writes the poses of dynamic bodies back to their objects,
//   4. compares the contacts with the previous step and dispatches trigger enter,
//      stay (every step while inside, the entering step too) and exit, and collision
//      enter and exit, to the active, enabled components of both objects.
//
// An event's object is the body's object for a body's solid colliders, else the
// collider's own object. A collider or body that leaves the world (disabled,
// deactivated, destroyed) owes an exit to everything it touches; those exits go out
// at the end of the current dispatch, or at the end of the frame when it left outside
// one. Triggers never report each other; static-only pairs report nothing.
//
// The world is re-created on every scene change; components that survive the load
// are entered into the new world.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/System.h"

class btActionInterface;
class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Engine;
class RigidBody;
struct SolidRayHit;

// Where a ray met a solid object.
struct RayHit {
    Vec3 point{};
    Vec3 normal{};    // of the surface met, unit length
    float distance = 0;  // from the ray's start
    Object* object = nullptr;  // the body's object, or the collider's for a lone collider
};

// The solid objects within reach of a point, gathered once for the many short rays a
// car's aids cast round it each frame (PhysicsWorld::rayArea, raycast(area, ...)).
class RayArea {
    friend class PhysicsWorld;
    std::vector<const btCollisionObject*> objects_;
    const btCollisionObject* ignore_ = nullptr;
};

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world of this engine, installed on first use.
    static PhysicsWorld& of(Engine& engine);

    void fixedStep(float dt) override;
    void frameStep(float dt) override;
    void sceneChanged() override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);
    long stepCount() const { return stepCount_; }

    // The Bullet world of the current scene (for the vehicle layer; replaced on
    // scene changes).
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    // Actions (vehicles) stepped inside the Bullet step; they move to the new world
    // on scene changes.
    void addAction(btActionInterface& action);
    void removeAction(btActionInterface& action);

    // Called by the components as they join and leave.
    void add(RigidBody& body);
    void remove(RigidBody& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    // A collider's shape or flags changed: rebuild it before the next step.
    void refresh(Collider& collider);
    // A body's mass or kinematic flag changed.
    void refresh(RigidBody& body);

    // The nearest solid object on the segment from..to, leaving out trigger zones and
    // the body `ignore` (a car measuring round itself). Reads the world as the last
    // step left it; objects moved since are seen at the next sync.
    std::optional<RayHit> raycast(Vec3 from, Vec3 to, const RigidBody* ignore = nullptr) const;
    // What stands within `reach` of `centre` (a box as wide), `ignore` left out, as the
    // last step left the world.
    RayArea rayArea(Vec3 centre, float reach, const RigidBody* ignore = nullptr) const;
    // `raycast` against an area's objects only: the same hit for a segment inside the
    // area; a segment leaving it misses what stands only outside.
    std::optional<RayHit> raycast(const RayArea& area, Vec3 from, Vec3 to) const;

    // Brings shapes and bodies in line with the object tree now (done before every
    // step; useful after building, before the first step).
    void sync();

private:
    struct Entry;
    static std::optional<RayHit> rayHitOf(const SolidRayHit& hit, Vec3 from, Vec3 to);
    struct Pair;
    struct Event;
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    void createWorld();
    void destroyWorld();
    Entry& entryFor(const Component& component);
    void resolveStructure();
    void rebuildBody(Entry& body);
    void rebuildStandalone(Entry& collider);
    void enterWorld(Entry& entry, int group, int mask);
    void removeFromWorld(Entry& entry);
    void pushPoses();
    void applyDrag(float dt);
    void pullPoses();
    void collectContacts();
    void oweExits(std::uint64_t id);
    void sweepDeparted();
    void dispatch();
    void deliver(const Event& event);

    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::unordered_map<const Component*, std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> inWorld_;  // entries with an object in the Bullet world
    std::vector<btActionInterface*> actions_;
    std::map<PairKey, Pair> touching_;
    std::deque<Event> events_;
    std::uint64_t nextId_ = 1;
    bool structureDirty_ = false;
    bool dispatching_ = false;
    Vec3 gravity_{0, -9.81f, 0};
    long stepCount_ = 0;
};

}  // namespace engine
