/*
 * Implements a component's enabled state, its named operations, and the delayed calls and routines
 * it hands to the engine's scheduler. The enabled flag records what was asked for, while
 * enabledCalled_ records which hook ran last, and the two can differ while the object is inactive.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

const std::string& Collision::otherTag() const { return other->tag; }
const std::string& Collision::otherName() const { return other->name; }

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is kept even when no hook may run yet.
    if (!awoken_ || destroyed_ || !object_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) enableNow();
    else if (!enabled && enabledCalled_) disableNow();
}

void Component::enableNow() {
    // Set before onEnable runs, so that a component disabling itself inside that hook still gets
    // its matching onDisable.
    enabledCalled_ = true;
    object_->engine().noteEnabled(*this);
    onEnable();
}

void Component::disableNow() {
    enabledCalled_ = false;
    object_->engine().noteDisabled(*this);
    onDisable();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

const Operations& Component::operations() const {
    static const Operations none;
    return none;
}

bool Component::call(std::string_view operation) {
    // The lookup uses the virtual operations(), so a type offers operations by overriding it; the
    // default table is empty.
    if (const auto* op = operations().find(operation)) {
        (*op)(*this);
        return true;
    }
    Log::error("no operation \"" + std::string(operation) + "\" on " + object_->name);
    return false;
}

void Component::invoke(std::string operation, double delaySeconds) {
    Engine& e = object_->engine();
    // The due time is absolute on the scaled clock: a delay of 2.5 requested at time 10 falls due
    // at 12.5.
    e.scheduler().invoke(*this, std::move(operation), e.clock().time + delaySeconds);
}

void Component::cancelInvoke(const std::string& operation) {
    object_->engine().scheduler().cancelInvoke(*this, operation);
}

bool Component::isInvoking(const std::string& operation) const {
    return object_->engine().scheduler().isInvoking(*this, operation);
}

void Component::startRoutine(Routine routine) {
    // The enabled flag is not tested, so a disabled component on an active object can still start
    // routines.
    if (!object_->activeInHierarchy() || destroyed_) {
        Log::warning("routine not started: " + object_->name + " is inactive");
        return;
    }
    object_->engine().scheduler().start(*this, std::move(routine));
}

void Component::stopAllRoutines() { object_->engine().scheduler().stopAll(*this); }

}  // namespace engine
