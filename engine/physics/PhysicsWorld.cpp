/*
 * Keeps a Bullet world in step with the scene's colliders and rigid bodies, and turns its contacts
 * into enter, stay and exit callbacks. Components register entries; registering or refreshing one
 * sets flags, which sync() later resolves into Bullet objects, with a body's solid colliders
 * joined in one compound. A fixed step sends owed events, rebuilds what changed, pushes poses set
 * by game code, simulates, pulls the simulated poses back and compares the contacts with the pairs
 * of the step before. Events wait in a queue, so callbacks run outside the contact scan.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SolidRaycast.h"

namespace engine {

namespace {

// A pair starts touching below kTouchDistance and stays touching up to
// kKeepDistance, so resting contacts do not flicker between enter and exit.
constexpr float kTouchDistance = 0.001f;
constexpr float kKeepDistance = 0.02f;

// Broadphase groups: static solids never pair with static solids or triggers,
// triggers never pair with triggers, kinematic bodies still see triggers.
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kAll = btBroadphaseProxy::AllFilter;

// Compared exactly, without a tolerance: this works because remember() stores the very values that
// are read again later.
struct Pose {
    Vec3 position{};
    Quat rotation{};
    bool operator==(const Pose&) const = default;
};

Pose poseOf(const Object& o) { return {o.transform().position(), o.transform().rotation()}; }

// World pose of a collider's shape: its object's pose moved by the scaled centre.
Pose shapePose(const Collider& c) {
    const Transform& t = c.object().transform();
    Quat r = t.rotation();
    // The centre is a local offset, so it is scaled and turned with the object: a centre of (0, 1,
    // 0) at scale 2 lies 2 along the object's own up axis.
    return {t.position() + r.rotate(c.center().scaled(t.lossyScale())), r};
}

}  // namespace

// One registered component, either a body or a collider, with the Bullet objects made for it.
// Bullet's user pointers, inWorld_ and parentBody hold its address, so it is allocated on its own
// and stays put while entries_ changes.
struct PhysicsWorld::Entry {
    // Handed out in order of registration and not reused; contact pairs are keyed by it.
    std::uint64_t id = 0;
    RigidBody* body = nullptr;     // a body entry
    Collider* collider = nullptr;  // a collider entry
    Entry* parentBody = nullptr;   // for colliders: the body they belong to, if any
    bool replace = true;           // collider: shape or placement must be rebuilt
    bool rebuild = true;           // body: compound, mass or flags must be rebuilt
    // Null when makeShape() had nothing to build. The standalone object or the body's compound
    // points at it without owning it.
    std::unique_ptr<btCollisionShape> shape;  // a collider's own shape
    std::unique_ptr<btCompoundShape> compound;
    // Declared after the shapes because members are destroyed in reverse order: the object goes
    // before what it points at.
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    bool inWorld = false;
    Pose last{};
    // The object's own local pose when `last` was taken, for a cheap unmoved test
    // on objects without a parent.
    Pose lastLocal{};
    Vec3 lastScale{};

    // Compares local values, which saves composing a world pose. An object with a parent fails at
    // once, because a moved ancestor would not show in its local pose.
    bool unmovedRoot() const {
        const Transform& t = (body ? body->object() : collider->object()).transform();
        return !t.object().parent() && t.localPosition() == lastLocal.position &&
               t.localRotation() == lastLocal.rotation && t.localScale() == lastScale;
    }
    // Call this whenever the Bullet object and the scene pose have been brought into agreement;
    // otherwise pushPoses() would take the difference for a move by game code.
    void remember(Pose pose) {
        last = pose;
        const Transform& t = (body ? body->object() : collider->object()).transform();
        lastLocal = {t.localPosition(), t.localRotation()};
        lastScale = t.localScale();
    }

    bool isTrigger() const { return collider && collider->isTrigger(); }
    // Part of a body's compound rather than an object of its own.
    bool memberOfBody() const {
        return collider && parentBody && !collider->isTrigger() && !collider->staticOnly();
    }
    Object& owner() const { return body ? body->object() : collider->object(); }
};

// Two touching owners, `a` being the one with the smaller entry id. The references are weak, so a
// pair can outlast its objects until sweepDeparted() finds it.
struct PhysicsWorld::Pair {
    bool trigger = false;
    Weak<Object> a, b;
    Collision onA;  // as seen by a; the normal points from b towards a
};

// A queued callback with its own copy of the pair's data, so an exit can be delivered after the
// pair has left touching_.
struct PhysicsWorld::Event {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    Kind kind;
    PairKey key;
    Weak<Object> a, b;
    Collision onA;
    bool owed = false;  // an exit for a pair that no longer exists
};

PhysicsWorld::PhysicsWorld() { createWorld(); }

PhysicsWorld::~PhysicsWorld() {
    // Objects must leave Bullet's world before the entries that own them and their shapes are
    // freed.
    destroyWorld();
    entries_.clear();
}

// Creates the world on first use. Collider::changed() and onDisable() look the system up
// themselves, so that they do not create one.
PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (auto* world = engine.system<PhysicsWorld>()) return *world;
    return engine.addSystem<PhysicsWorld>();
}

void PhysicsWorld::createWorld() {
    // Pools sized for a scene's contacts (a few hundred at most), not Bullet's default
    // 4096 of each (4 MB); past them Bullet allocates one at a time.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get());
    world_->setGravity(toBt(gravity_));
    // Static objects only change bounds when moved, which sync() reports itself.
    world_->setForceUpdateAllAabbs(false);
    // Gravity and actions are kept on this side as well, so that a world made by sceneChanged()
    // gets them again.
    for (btActionInterface* action : actions_) world_->addAction(action);
}

// Ends the entries' membership but keeps the entries and their Bullet bodies, which sceneChanged()
// puts into the next world.
void PhysicsWorld::destroyWorld() {
    if (!world_) return;
    for (btActionInterface* action : actions_) world_->removeAction(action);
    for (auto& [_, entry] : entries_) removeFromWorld(*entry);
    // In reverse order of creation, since the world holds pointers to the solver, broadphase,
    // dispatcher and configuration.
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
}

// Starts over with an empty Bullet world, dropping its cached contacts, and flags each entry so
// that the next sync() puts it back.
void PhysicsWorld::sceneChanged() {
    destroyWorld();
    createWorld();
    for (auto& [_, entry] : entries_) {
        entry->replace = true;
        entry->rebuild = true;
    }
    structureDirty_ = true;
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    world_->setGravity(toBt(gravity));
    for (auto& [_, entry] : entries_) {
        // Bullet passes new gravity on to awake bodies only. Being added again gives it to
        // sleeping ones too.
        if (entry->body) entry->rebuild = true;
    }
    structureDirty_ = true;
}

// The action is borrowed: the caller keeps it alive until removeAction().
void PhysicsWorld::addAction(btActionInterface& action) {
    actions_.push_back(&action);
    world_->addAction(&action);
}

void PhysicsWorld::removeAction(btActionInterface& action) {
    std::erase(actions_, &action);
    world_->removeAction(&action);
}

// Finds or creates the entry, so registering a component twice keeps its id and Bullet object.
// Either way the next sync() resolves the structure.
PhysicsWorld::Entry& PhysicsWorld::entryFor(const Component& component) {
    auto& slot = entries_[&component];
    if (!slot) {
        slot = std::make_unique<Entry>();
        slot->id = nextId_++;
    }
    structureDirty_ = true;
    return *slot;
}

void PhysicsWorld::add(RigidBody& body) {
    Entry& e = entryFor(body);
    e.body = &body;
    e.rebuild = true;
    // Colliders may now belong to this body.
    for (auto& [_, other] : entries_) {
        if (other->collider) other->replace = true;
    }
}

void PhysicsWorld::add(Collider& collider) {
    Entry& e = entryFor(collider);
    e.collider = &collider;
    e.replace = true;
}

// Order matters: exits are queued while the entry still exists, its colliders lose their parent
// pointer and find another body or stand alone at the next sync(), and bullet_ is cleared because
// the Bullet body is freed with the entry.
void PhysicsWorld::remove(RigidBody& body) {
    auto it = entries_.find(&body);
    if (it == entries_.end()) return;
    Entry& e = *it->second;
    oweExits(e.id);
    for (auto& [_, other] : entries_) {
        if (other->parentBody == &e) {
            other->parentBody = nullptr;
            other->replace = true;
        }
    }
    removeFromWorld(e);
    body.bullet_ = nullptr;
    entries_.erase(it);
    structureDirty_ = true;
}

void PhysicsWorld::remove(Collider& collider) {
    auto it = entries_.find(&collider);
    if (it == entries_.end()) return;
    Entry& e = *it->second;
    oweExits(e.id);
    removeFromWorld(e);
    if (Entry* body = e.parentBody; body && e.memberOfBody()) {
        // The compound points at this collider's shape: rebuild it before it goes.
        e.parentBody = nullptr;
        // With both pointers cleared, memberOfBody() is false and rebuildBody() leaves this
        // collider's shape out.
        e.collider = nullptr;
        rebuildBody(*body);
    }
    entries_.erase(it);
    structureDirty_ = true;
}

// Marks work for the next sync() instead of doing it here, so several setter calls in a row cost
// one rebuild.
void PhysicsWorld::refresh(Collider& collider) {
    auto it = entries_.find(&collider);
    if (it == entries_.end()) return;
    it->second->replace = true;
    structureDirty_ = true;
}

void PhysicsWorld::refresh(RigidBody& body) {
    auto it = entries_.find(&body);
    if (it == entries_.end()) return;
    it->second->rebuild = true;
    structureDirty_ = true;
}

// The upcast gives null for a plain collision object, which Bullet adds through a different call.
// The entry must be out of the world beforehand, or inWorld_ would list it twice.
void PhysicsWorld::enterWorld(Entry& e, int group, int mask) {
    if (auto* rb = btRigidBody::upcast(e.object.get())) {
        world_->addRigidBody(rb, group, mask);
    } else {
        world_->addCollisionObject(e.object.get(), group, mask);
    }
    e.inWorld = true;
    inWorld_.push_back(&e);
}

// Does nothing for an entry that is already out, so callers need not check. Bullet also drops its
// cached contacts for the object here.
void PhysicsWorld::removeFromWorld(Entry& e) {
    if (!e.inWorld) return;
    std::erase(inWorld_, &e);
    if (auto* rb = btRigidBody::upcast(e.object.get())) {
        world_->removeRigidBody(rb);
    } else {
        world_->removeCollisionObject(e.object.get());
    }
    e.inWorld = false;
}

// Costs one test when nothing was registered, removed or refreshed. Moved objects are handled by
// pushPoses().
void PhysicsWorld::sync() {
    if (structureDirty_) resolveStructure();
}

// Colliders come first, since placing one can flag a body, which the second loop then rebuilds
// with the finished shapes.
void PhysicsWorld::resolveStructure() {
    structureDirty_ = false;
    // Each collider belongs to the nearest body on its object or an ancestor.
    auto bodyOf = [this](const Collider& c) -> Entry* {
        for (Object* o = &c.object(); o; o = o->parent()) {
            for (auto* rb : o->getComponents<RigidBody>()) {
                // A RigidBody without an entry is passed over, and the climb towards the root goes
                // on.
                auto it = entries_.find(rb);
                if (it != entries_.end()) return it->second.get();
            }
        }
        return nullptr;
    };
    for (auto& [_, e] : entries_) {
        if (!e->collider) continue;
        Entry* body = bodyOf(*e->collider);
        // Unflagged colliders are checked too, because an object may have been moved under another
        // parent; they are left alone if their nearest body is still the same.
        if (!e->replace && body == e->parentBody) continue;
        if (e->memberOfBody()) e->parentBody->rebuild = true;
        removeFromWorld(*e);
        e->parentBody = body;
        if (e->memberOfBody()) body->rebuild = true;
        // The scale is read only here: a later change of scale alone does not resize the shape
        // until something flags the collider.
        e->shape = e->collider->makeShape(e->collider->object().transform().lossyScale());
        e->replace = false;
        if (e->collider->staticOnly() && body) {
            Log::warning("mesh collider on " + e->collider->object().name +
                         " is static; it does not move with the body");
        }
        if (!e->memberOfBody()) rebuildStandalone(*e);
    }
    for (auto& [_, e] : entries_) {
        if (e->body && e->rebuild) rebuildBody(*e);
    }
}

void PhysicsWorld::rebuildStandalone(Entry& e) {
    // The old object still points at the shape that resolveStructure() has just replaced, so it
    // goes even when no new one is built.
    e.object.reset();
    // Without a shape, as for an empty mesh, the collider stays registered but out of the world.
    if (!e.shape) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(e.shape.get());
    object->setUserPointer(&e);
    object->setFriction(e.collider->friction());
    Pose pose = shapePose(*e.collider);
    object->setWorldTransform(toBt(pose.position, pose.rotation));
    e.remember(pose);
    // Under a body, only triggers and static-only shapes get here; the other colliders are part of
    // its compound.
    int flags = e.parentBody ? btCollisionObject::CF_KINEMATIC_OBJECT
                             : btCollisionObject::CF_STATIC_OBJECT;
    // kAll has every bit set, so XOR clears the named groups. Bullet pairs two objects only if
    // each one's group is in the other's mask: a trigger and a kinematic body accept each other,
    // while a trigger and a static solid do not.
    int group = kStaticGroup, mask = kAll ^ (kStaticGroup | kTriggerGroup);
    if (e.collider->isTrigger()) {
        // Contacts are still generated, and collectContacts() reads them, but the solver pushes
        // nothing apart.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        group = kTriggerGroup;
        mask = kAll ^ (kStaticGroup | kTriggerGroup);
    } else if (e.parentBody) {
        group = kKinematicGroup;
        mask = kAll ^ kStaticGroup;
    }
    object->setCollisionFlags(flags);
    // As Bullet does for static bodies: asleep, so their bounds are not refreshed
    // every step (sync() refreshes them when the object moves).
    if (!e.parentBody) object->setActivationState(ISLAND_SLEEPING);
    e.object = std::move(object);
    enterWorld(e, group, mask);
}

// Rebuilds a body's compound, mass and placement in place, keeping the address of its Bullet
// object. The body is out of the world meanwhile, because Bullet decides on adding it whether it
// is static and gives it gravity.
void PhysicsWorld::rebuildBody(Entry& e) {
    e.rebuild = false;
    RigidBody& body = *e.body;
    // Read first and written back near the end, so a moving dynamic body keeps its speed through
    // the rebuild.
    Vec3 velocity = body.velocity(), spin = body.angularVelocity();
    removeFromWorld(e);

    const Pose bodyPose = poseOf(body.object());
    const Quat inverse = bodyPose.rotation.inverse();
    auto compound = std::make_unique<btCompoundShape>();
    float friction = 0;
    for (auto& [_, c] : entries_) {
        if (c->parentBody != &e || !c->memberOfBody() || !c->shape) continue;
        Pose p = shapePose(*c->collider);
        // Children are placed relative to the body: for an unrotated body at (10, 0, 0), a shape
        // at (10, 1, 0) becomes a child at (0, 1, 0). Bullet takes the compound's origin as the
        // centre of mass, which is therefore the object's origin wherever the shapes lie.
        Vec3 local = inverse.rotate(p.position - bodyPose.position);
        compound->addChildShape(toBt(local, inverse * p.rotation), c->shape.get());
        friction += c->collider->friction();
    }
    const int children = compound->getNumChildShapes();

    // Mass 0 is how Bullet marks a body that forces cannot move; kinematic bodies and those
    // without a positive mass get it, with zero inertia.
    const bool dynamic = !body.isKinematic() && body.mass() > 0;
    btScalar mass = dynamic ? body.mass() : 0;
    btVector3 inertia(0, 0, 0);
    if (dynamic && children > 0) compound->calculateLocalInertia(mass, inertia);
    // The Bullet body lives as long as the entry, so vehicles may keep pointing at it.
    if (!e.object) {
        // There is no motion state (the null): pushPoses() and pullPoses() carry the transforms
        // instead.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        e.object = std::make_unique<btRigidBody>(info);
        e.object->setUserPointer(&e);
        body.bullet_ = btRigidBody::upcast(e.object.get());
    }
    auto* bullet = body.bullet_;
    bullet->setCollisionShape(compound.get());
    bullet->setMassProps(mass, inertia);
    bullet->updateInertiaTensor();
    // Bullet has one friction value per body, so the parts are averaged: 0.6 and 0.2 give 0.4.
    bullet->setFriction(children > 0 ? friction / static_cast<float>(children) : 0.5f);
    bullet->setWorldTransform(toBt(bodyPose.position, bodyPose.rotation));
    // Bullet keeps a second transform and derives a kinematic body's velocity from the difference,
    // so both are set or the jump would count as motion.
    bullet->setInterpolationWorldTransform(bullet->getWorldTransform());
    e.remember(bodyPose);
    e.compound = std::move(compound);  // after the body lets go of the old one
    body.applyState();
    if (dynamic) {
        body.setVelocity(velocity);
        body.setAngularVelocity(spin);
    }
    if (children == 0) return;  // a body without solid colliders has nothing to simulate

    if (dynamic) {
        // Sweep fast bodies so they cannot pass through thin walls in one step.
        btVector3 lo, hi;
        e.compound->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 extent = (hi - lo) * 0.5f;
        // The thinnest half extent decides: for a box of 2 x 1 x 4 it is 0.5, so sweeping starts
        // when a step moves the body more than 0.25, with a sphere of radius 0.4.
        btScalar smallest = std::min({extent.x(), extent.y(), extent.z()});
        bullet->setCcdMotionThreshold(smallest * 0.5f);
        bullet->setCcdSweptSphereRadius(smallest * 0.8f);
        enterWorld(e, kDynamicGroup, kAll);
    } else if (body.isKinematic()) {
        enterWorld(e, kKinematicGroup, kAll ^ kStaticGroup);
    } else {
        // Neither dynamic nor kinematic: a body without a positive mass acts as a static solid.
        enterWorld(e, kStaticGroup, kAll ^ (kStaticGroup | kTriggerGroup));
    }
}

// Runs before the simulation, so a pose set by game code replaces the simulated one. Poses written
// by pullPoses() equal `last` and are skipped.
void PhysicsWorld::pushPoses() {
    for (Entry* e : inWorld_) {
        if (e->unmovedRoot()) continue;
        if (e->body) {
            Pose now = poseOf(e->body->object());
            if (now == e->last) continue;
            auto* rb = e->body->bullet();
            rb->setWorldTransform(toBt(now.position, now.rotation));
            rb->setInterpolationWorldTransform(rb->getWorldTransform());
            // A sleeping body moved off its support would otherwise hang in the air.
            rb->activate(true);
            e->remember(now);
        } else {
            Pose now = shapePose(*e->collider);
            if (now == e->last) continue;
            e->object->setWorldTransform(toBt(now.position, now.rotation));
            // Bounds of sleeping objects are not refreshed by the step, so without this the
            // broadphase would keep looking for the collider at its old place.
            world_->updateSingleAabb(e->object.get());
            // Bullet skips pairs where both sides sleep: a static collider moved by game
            // code wakes (for good), so a zone moved onto a resting body reports it.
            e->object->activate(true);
            e->remember(now);
        }
    }
}

void PhysicsWorld::applyDrag(float dt) {
    for (Entry* e : inWorld_) {
        if (!e->body || e->body->isKinematic()) continue;
        auto* rb = e->body->bullet();
        if (!rb->isActive()) continue;
        // Dividing slows a body without ever reversing it, however large a positive drag is: drag
        // 2 over 0.02 s leaves 1 / 1.04, about 96 % of the speed.
        rb->setLinearVelocity(rb->getLinearVelocity() / (1 + e->body->drag() * dt));
        rb->setAngularVelocity(rb->getAngularVelocity() / (1 + e->body->angularDrag() * dt));
    }
}

void PhysicsWorld::pullPoses() {
    for (Entry* e : inWorld_) {
        if (!e->body || e->body->isKinematic()) continue;
        auto* rb = e->body->bullet();
        if (!rb->isActive()) continue;
        const btTransform& t = rb->getWorldTransform();
        Object& o = e->body->object();
        o.transform().setPose(fromBt(t.getOrigin()), fromBt(t.getRotation()));
        // Reads the pose back from the transform instead of keeping Bullet's values, since
        // rounding on the way through would look like a move to pushPoses().
        e->remember(poseOf(o));
    }
}

void PhysicsWorld::fixedStep(float dt) {
    dispatch();  // exits owed since the last step
    sync();
    pushPoses();
    applyDrag(dt);
    // Zero substeps make Bullet advance by dt in a single step, with no time carried over to the
    // next call.
    world_->stepSimulation(dt, 0, dt);
    ++stepCount_;
    pullPoses();
    collectContacts();
    // By now the manifolds have been read and touching_ is up to date, so callbacks may change the
    // world.
    dispatch();
}

std::optional<RayHit> PhysicsWorld::rayHitOf(const SolidRayHit& hit, Vec3 from, Vec3 to) {
    if (!hit.object) return std::nullopt;
    const auto* entry = static_cast<const Entry*>(hit.object->getUserPointer());
    // The fraction runs from 0 to 1 along the ray: 0.3 on a ray 10 long is a distance of 3.
    const float distance = (to - from).length() * static_cast<float>(hit.fraction);
    return RayHit{lerp(from, to, static_cast<float>(hit.fraction)), fromBt(hit.normal), distance,
                  entry ? &entry->owner() : nullptr};
}

std::optional<RayHit> PhysicsWorld::raycast(Vec3 from, Vec3 to, const RigidBody* ignore) const {
    return rayHitOf(castSolidRay(*world_, toBt(from), toBt(to), ignore ? ignore->bullet() : nullptr), from, to);
}

// Gathers the objects in a cube reaching `reach` to each side once, to be shared by several rays.
// It is a snapshot: rays cast on it test only what was found at this moment.
RayArea PhysicsWorld::rayArea(Vec3 centre, float reach, const RigidBody* ignore) const {
    RayArea area;
    const Vec3 half{reach, reach, reach};
    area.objects_ = objectsInBox(*world_, toBt(centre - half), toBt(centre + half));
    area.ignore_ = ignore ? ignore->bullet() : nullptr;
    return area;
}

std::optional<RayHit> PhysicsWorld::raycast(const RayArea& area, Vec3 from, Vec3 to) const {
    return rayHitOf(castSolidRay(area.objects_, toBt(from), toBt(to), area.ignore_), from, to);
}

// Lets exits caused by objects destroyed between fixed steps go out in the same frame; it looks
// for no new contacts.
void PhysicsWorld::frameStep(float) {
    sweepDeparted();
    dispatch();
}

void PhysicsWorld::collectContacts() {
    std::map<PairKey, Pair> now;
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        auto* ea = static_cast<Entry*>(m->getBody0()->getUserPointer());
        auto* eb = static_cast<Entry*>(m->getBody1()->getUserPointer());
        // Bullet keeps a manifold while the bounds overlap, so it may hold no contact point.
        if (!ea || !eb || ea == eb || m->getNumContacts() == 0) continue;
        // Leaving out a destroyed owner ends a pair it was part of, which queues the exit further
        // down.
        if (ea->owner().isDestroyed() || eb->owner().isDestroyed()) continue;
        const bool trigger = ea->isTrigger() || eb->isTrigger();
        if (ea->isTrigger() && eb->isTrigger()) continue;
        // A body's own trigger does not report the body.
        if (trigger && (ea->parentBody == eb || eb->parentBody == ea)) continue;

        // The smaller id goes first, so a pair has one key whichever way round Bullet reports it:
        // ids 7 and 3 give {3, 7}.
        bool flipped = ea->id > eb->id;
        PairKey key = flipped ? PairKey{eb->id, ea->id} : PairKey{ea->id, eb->id};
        // At a gap of 0.01 a new pair does not start, but one that already touches goes on.
        const float limit = touching_.contains(key) ? kKeepDistance : kTouchDistance;
        const btManifoldPoint* deepest = nullptr;
        float impulse = 0;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() >= limit) continue;
            impulse += static_cast<float>(p.getAppliedImpulse());
            // Distances are negative where shapes overlap, so the smallest is the deepest.
            if (!deepest || p.getDistance() < deepest->getDistance()) deepest = &p;
        }
        if (!deepest) continue;

        // If a pair turns up in several manifolds, the first one sets its normal and point and
        // later ones only add their impulse.
        auto [it, fresh] = now.try_emplace(key);
        Pair& pair = it->second;
        if (fresh) {
            Entry& first = flipped ? *eb : *ea;
            Entry& second = flipped ? *ea : *eb;
            pair.trigger = trigger;
            pair.a = first.owner().weak();
            pair.b = second.owner().weak();
            pair.onA.other = &second.owner();
            // Bullet's normal points from body1 towards body0.
            Vec3 normal = fromBt(deepest->m_normalWorldOnB);
            // onA is seen from the smaller id. When that is body1, the normal is turned round and
            // the point is taken from body1's surface.
            pair.onA.normal = flipped ? -normal : normal;
            pair.onA.point = fromBt(flipped ? deepest->getPositionWorldOnB()
                                            : deepest->getPositionWorldOnA());
        }
        pair.onA.impulse += impulse;
    }

    using Kind = Event::Kind;
    // Enters are queued before stays and stays before exits, so a new trigger pair gets its enter
    // and its first stay in the same step.
    for (auto& [key, pair] : now) {
        if (!touching_.contains(key)) {
            events_.push_back({pair.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, key,
                               pair.a, pair.b, pair.onA});
        }
    }
    for (auto& [key, pair] : now) {
        if (pair.trigger) events_.push_back({Kind::TriggerStay, key, pair.a, pair.b, pair.onA});
    }
    for (auto& [key, pair] : touching_) {
        if (!now.contains(key)) {
            // Marked as owed, because the pair will no longer be in touching_ when deliver()
            // looks.
            events_.push_back({pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, key,
                               pair.a, pair.b, pair.onA, true});
        }
    }
    // Must come before dispatch(), since deliver() checks enters and stays against the new set.
    touching_ = std::move(now);
}

// Matches either half of the key, so an entry with three contacts owes three exits. They are only
// queued here, so no callback runs in the middle of a removal.
void PhysicsWorld::oweExits(std::uint64_t id) {
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.first != id && it->first.second != id) {
            ++it;
            continue;
        }
        const Pair& pair = it->second;
        events_.push_back({pair.trigger ? Event::Kind::TriggerExit : Event::Kind::CollisionExit,
                           it->first, pair.a, pair.b, pair.onA, true});
        it = touching_.erase(it);
    }
}

void PhysicsWorld::sweepDeparted() {
    // Objects destroyed this frame leave the world only at the end of the frame;
    // what they touch hears the exit now.
    for (auto it = touching_.begin(); it != touching_.end();) {
        const Pair& pair = it->second;
        Object* a = pair.a.get();
        Object* b = pair.b.get();
        // A weak reference gives null once its object is gone; isDestroyed() catches one that is
        // marked but still in memory.
        if (a && b && !a->isDestroyed() && !b->isDestroyed()) {
            ++it;
            continue;
        }
        events_.push_back({pair.trigger ? Event::Kind::TriggerExit : Event::Kind::CollisionExit,
                           it->first, pair.a, pair.b, pair.onA, true});
        it = touching_.erase(it);
    }
}

void PhysicsWorld::dispatch() {
    if (dispatching_) return;  // events raised by callbacks join the running loop
    dispatching_ = true;
    // A callback may destroy an object, whose exits the sweep then queues for another round. The
    // loop ends when a sweep adds nothing.
    for (;;) {
        while (!events_.empty()) {
            // Taken off the queue before delivery, because callbacks may append to it.
            Event event = std::move(events_.front());
            events_.pop_front();
            deliver(event);
        }
        sweepDeparted();
        if (events_.empty()) break;
    }
    dispatching_ = false;
}

void PhysicsWorld::deliver(const Event& event) {
    Object* a = event.a.get();
    Object* b = event.b.get();
    // Callbacks take references, so even an owed exit is dropped once either object is gone from
    // memory.
    if (!a || !b) return;
    // Enter and stay only while the pair still touches and both objects live.
    if (!event.owed && (!touching_.contains(event.key) || a->isDestroyed() || b->isDestroyed())) {
        return;
    }
    Collision onB = event.onA;
    onB.other = a;
    // The second side sees the same contact point and impulse with the normal reversed.
    onB.normal = -event.onA.normal;
    Collision onA = event.onA;
    onA.other = b;

    auto send = [&](Object& self, Object& other, const Collision& collision) {
        // A destroyed object hears nothing itself, not even the exit; its partner still does.
        if (self.isDestroyed()) return;
        std::vector<Component*> receivers;
        // Works on a copy of the list, since a callback may add components to the object during
        // the loop.
        for (auto& c : self.components()) receivers.push_back(c.get());
        for (Component* c : receivers) {
            // Tested before each call, as an earlier receiver may have disabled this one or
            // destroyed the object.
            if (!c->isActiveAndEnabled() || self.isDestroyed()) continue;
            switch (event.kind) {
                case Event::Kind::TriggerEnter: c->onTriggerEnter(other); break;
                case Event::Kind::TriggerStay: c->onTriggerStay(other); break;
                case Event::Kind::TriggerExit: c->onTriggerExit(other); break;
                case Event::Kind::CollisionEnter: c->onCollisionEnter(collision); break;
                case Event::Kind::CollisionExit: c->onCollisionExit(collision); break;
            }
        }
    };
    // Once begun, an event reaches both sides even if a callback ends the pair; the
    // exit it then owes follows.
    send(*a, *b, onA);
    send(*b, *a, onB);
}

}  // namespace engine
