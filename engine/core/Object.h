#pragma once
// A scene object: name, tag, active flag, place in the hierarchy, transform and the
// components on it. Objects are created and owned by the Engine; the pointers game
// code keeps to them stay valid until the end of the frame they are destroyed in.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;

class Object {
public:
    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Re-parents; the local pose is kept, so the world pose follows the new parent.
    void setParent(Object* parent);
    Object& createChild(std::string childName);
    // Finds a descendant by a path of names, "Panel/Bar/Fill".
    Object* find(std::string_view path) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants depth-first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Object* child : children_) {
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Destroyed at the end of this frame, with its children.
    void destroy();
    bool isDestroyed() const { return destroyed_; }
    // The whole tree of this root survives scene loads.
    void dontDestroyOnLoad();
    bool survivesLoad() const;

    Weak<Object> weak() { return Weak<Object>(this, lifetime_.watch()); }

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    void noteMoved();
    void attach(std::unique_ptr<Component> component);
    // Brings every component of this subtree into line with activeInHierarchy.
    void propagateActivation(bool nowActive);

    Engine& engine_;
    Transform transform_;
    bool active_ = true;
    bool destroyed_ = false;
    bool survivesLoad_ = false;
    bool listedAsMoved_ = false;  // in the engine's list of moved objects
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    LifetimeToken lifetime_;
};

}  // namespace engine
