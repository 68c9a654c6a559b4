/*
 * Keeps the object tree and the life of its components in step. Activation, re-parenting and
 * attaching each work out whether the object is active through all its ancestors, and run
 * component hooks when that answer calls for it. Hooks can change the tree while it is being
 * walked, so conditions are tested again between calls. While the engine is building, hooks are
 * held back. Destruction is scheduled with the engine, and the subtree is only flagged here.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Object::Object(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(engine), transform_(*this) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!o->active_) return false;
    }
    return true;
}

void Object::setActive(bool active) {
    if (active_ == active || destroyed_) return;
    bool was = activeInHierarchy();
    active_ = active;
    bool now = activeInHierarchy();
    // Under an inactive parent both answers are false, so only the flag changes and no hook runs.
    if (was != now) propagateActivation(now);
}

void Object::propagateActivation(bool nowActive) {
    if (engine_.building()) return;  // the build scope wakes everything when it ends
    // Each hook may change the hierarchy; re-check before every call.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // An index and the component's own address stay usable if a hook adds components and the
        // vector grows; an iterator would not.
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (nowActive) {
            if (!activeInHierarchy()) return;
            // Waking happens once per component, while enabling follows later activations too.
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
            if (c.enabled_ && !c.enabledCalled_ && activeInHierarchy() && !c.destroyed_) c.enableNow();
        } else {
            if (c.enabledCalled_) c.disableNow();
            engine_.scheduler().stopAll(c);
        }
    }
    // Copied because a hook may re-parent a child and so alter children_ during the loop.
    std::vector<Object*> snapshot = children_;
    for (Object* child : snapshot) {
        if (child->active_ && !child->destroyed_ && activeInHierarchy() == nowActive) {
            child->propagateActivation(nowActive);
        }
    }
}

void Object::setParent(Object* newParent) {
    if (newParent == parent_ || newParent == this) return;
    for (Object* p = newParent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Must be read before the links change, to compare the state under the old parent with that
    // under the new one.
    bool was = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    transform_.changed();  // the world pose follows the new parent
    bool now = activeInHierarchy();
    if (was != now) propagateActivation(now);
}

void Object::noteMoved() {
    // The flag keeps an object from being listed twice, however often it moves.
    if (listedAsMoved_ || !engine_.movesTracked_) return;
    listedAsMoved_ = true;
    engine_.moved_.push_back(this);
}

Object& Object::createChild(std::string childName) {
    return engine_.create(std::move(childName), this);
}

Object* Object::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Object* child : children_) {
        if (child->destroyed_ || child->name != head) continue;
        if (slash == std::string_view::npos) return child;
        // For "Panel/Bar", a first Panel without a Bar does not end the search; a later sibling
        // named Panel is tried too.
        if (Object* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Object::attach(std::unique_ptr<Component> owned) {
    Component& c = *owned;
    c.object_ = this;
    components_.push_back(std::move(owned));
    engine_.registerComponent(c);
    if (engine_.building() || destroyed_ || !activeInHierarchy()) return;
    c.awoken_ = true;
    c.awake();
    // Tested again because awake may have disabled or destroyed the component, or deactivated the
    // object.
    if (c.enabled_ && !c.destroyed_ && activeInHierarchy()) c.enableNow();
}

void Object::destroy() {
    if (destroyed_) return;
    engine_.scheduleDestroy(*this);
    // Mark the subtree now so that lookups skip it for the rest of the frame.
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
}

void Object::dontDestroyOnLoad() {
    Object* root = this;
    while (root->parent_) root = root->parent_;
    // The mark sits on the root, so an object later moved under another root follows that root's
    // mark instead.
    root->survivesLoad_ = true;
}

bool Object::survivesLoad() const {
    const Object* root = this;
    while (root->parent_) root = root->parent_;
    return root->survivesLoad_;
}

}  // namespace engine
