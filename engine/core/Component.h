#pragma once
// Base of every scene component. The engine calls the hooks in this order:
//
//   awake        once, when the component exists on an object active in the hierarchy
//                (at once for run-time additions; after the whole scene is built
//                during a scene load, so wired fields are set before it runs)
//   onEnable     right after awake, and each time it becomes active and enabled again
//   start        once, before its first fixedUpdate or update
//   fixedUpdate  every fixed step (physics events follow each step)
//   update       every frame; then routines and delayed calls are resumed
//   lateUpdate   every frame, after routines
//   onDisable    when it or its object stops being active and enabled
//   onDestroy    at the end of the frame it was destroyed in, if it was awoken
//
// onApplicationPause(bool) and onApplicationQuit reach every awoken component of an
// active object. Deactivating an object stops the routines of its components;
// delayed calls (invoke) keep running until the component is destroyed.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Operations.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class Transform;

// A 3D contact as components see it: the other object, where and how hard.
struct Collision {
    Object* other = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float impulse = 0;
    const std::string& otherTag() const;
    const std::string& otherName() const;
};

class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    // Calls a named operation of this component's type; logs an error when the
    // type has no such operation.
    bool call(std::string_view operation);
    virtual const Operations& operations() const;

    // Delayed call by name in scaled seconds; runs even while the object is inactive.
    void invoke(std::string operation, double delaySeconds);
    void cancelInvoke(const std::string& operation = {});
    bool isInvoking(const std::string& operation = {}) const;

    // Starts a routine owned by this component (refused while its object is inactive).
    void startRoutine(Routine routine);
    void stopAllRoutines();

    std::weak_ptr<char> lifetime() const { return lifetime_.watch(); }
    template <class T>
    Weak<T> weakAs(T* self) const {
        return Weak<T>(self, lifetime());
    }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onTriggerStay(Object& /*other*/) {}
    virtual void onTriggerExit(Object& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onTriggerEnter2D(Object& /*other*/) {}
    virtual void onTriggerExit2D(Object& /*other*/) {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

protected:
    Component() = default;

private:
    friend class Object;
    friend class Engine;
    friend class ActiveList;
    // Enabling and disabling in one place: the flag, the engine's lists, then the hook.
    void enableNow();
    void disableNow();

    Object* object_ = nullptr;
    std::uint64_t order_ = 0;  // when it was added: the order of every pass
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyed_ = false;
    LifetimeToken lifetime_;
};

}  // namespace engine
