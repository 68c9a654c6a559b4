/*
 * Gives physics tests short helpers for boxes, ground and sliding bodies, plus a component that
 * writes down the events it hears. A test builds objects, lets frames run, and then asks the log
 * for counts or step numbers. The callbacks funnel through note(), which reads the step from the
 * engine's physics world, so logs on different objects share one time scale.
 */
#pragma once
// A fresh engine with its physics world and helpers that build bodies and zones.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

using namespace engine;

// Records the physics events its object hears, with the step each came in.
class EventLog : public Component {
public:
    struct Entry {
        // The other object's name is copied, so an entry stays readable after that object is
        // destroyed.
        std::string kind, other;
        long step;
    };
    std::vector<Entry> entries;
    std::function<void(const std::string& kind, Object& other)> onEvent;

    int count(std::string_view kind) const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&](const Entry& e) { return e.kind == kind; }));
    }
    long stepOf(std::string_view kind) const {
        for (auto& e : entries) {
            if (e.kind == kind) return e.step;
        }
        // -1 means the event never came; otherwise the step of its first occurrence is returned.
        return -1;
    }
    // Holds the latest contact begun; the end of a contact leaves it as it was.
    Collision lastCollision;

    void onTriggerEnter(Object& o) override { note("enter", o); }
    void onTriggerStay(Object& o) override { note("stay", o); }
    void onTriggerExit(Object& o) override { note("exit", o); }
    void onCollisionEnter(const Collision& c) override {
        // Stored before note(), so an onEvent handler already sees the new collision.
        lastCollision = c;
        note("hit", *c.other);
    }
    void onCollisionExit(const Collision& c) override { note("unhit", *c.other); }

private:
    void note(const std::string& kind, Object& other) {
        entries.push_back({kind, other.name, object().engine().system<PhysicsWorld>()->stepCount()});
        // Runs after the entry is stored, so a handler that switches off or destroys the object
        // doesn't lose the event.
        if (onEvent) onEvent(kind, other);
    }
};

class PhysicsFixture : public testing_support::EngineFixture {
protected:
    PhysicsWorld& world() { return PhysicsWorld::of(engine()); }

    Object& box(const std::string& name, Vec3 position, Vec3 size, float mass = 0,
                bool trigger = false) {
        Object& o = engine().create(name);
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>(size).setTrigger(trigger);
        // With mass 0 there is no RigidBody: the box is a fixed collider, and body() must not be
        // called on it.
        if (mass > 0) o.addComponent<RigidBody>(mass);
        return o;
    }
    // 1 m thick and centred at -0.5, which puts the top face at y = 0.
    Object& ground() { return box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }
    RigidBody& body(Object& o) { return *o.getComponent<RigidBody>(); }
    // A weightless box sliding along +X at `speed`.
    Object& slider(const std::string& name, Vec3 position, float speed) {
        Object& o = box(name, position, Vec3::one(), 1);
        body(o).setUseGravity(false);
        body(o).setAngularDrag(0);
        body(o).setVelocity({speed, 0, 0});
        return o;
    }
    // Each frame lasts one fixed step, so n frames are meant to give n physics steps.
    void steps(int n) { frames(n, engine().clock().fixedDeltaTime); }
};

}  // namespace physics_test
