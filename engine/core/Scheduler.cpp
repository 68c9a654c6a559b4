/*
 * Drives coroutines and named delayed calls from tick. Each started routine is an Entry whose
 * stack holds the nested coroutines, and only the innermost is resumed. Stopping merely marks an
 * entry that is executing, since a running coroutine cannot be destroyed; the code that resumed it
 * cleans up afterwards. Finished and cancelled entries stay in routines_ until tick sweeps them.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

Scheduler::~Scheduler() {
    for (auto& e : routines_) destroy(*e);
}

void Scheduler::destroy(Entry& entry) {
    // Innermost first, because a nested routine may refer to locals of the one awaiting it.
    for (auto it = entry.stack.rbegin(); it != entry.stack.rend(); ++it) it->destroy();
    entry.stack.clear();
}

bool Scheduler::ready(const RoutineWait& wait, long frame, double scaledNow, double realNow) {
    // A wait begun in frame 7 cannot end before frame 8, even with a duration of zero.
    if (wait.kind != RoutineWait::Kind::None && frame <= wait.frame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame: return true;
        case RoutineWait::Kind::Scaled: return scaledNow >= wait.until;
        case RoutineWait::Kind::Real: return realNow >= wait.until;
        case RoutineWait::Kind::Until: return wait.condition();
    }
    return true;
}

bool Scheduler::advance(Entry& entry) {
    // A nested routine that is started or finished runs on in the same tick, the way
    // a plain function call would.
    while (!entry.stack.empty() && !entry.cancelled) {
        Routine::Handle top = entry.stack.back();
        // Cleared so that a wait already served is not tested again; the coroutine sets a new one
        // if it suspends on an awaiter.
        top.promise().wait = {};
        top.resume();
        if (entry.cancelled) break;
        // The awaited Routine gave up its handle, so the stack now owns it. When A awaits B the
        // stack goes from [A] to [A, B], and back to [A] once B is done.
        if (auto child = std::exchange(top.promise().child, {})) {
            entry.stack.push_back(child);
            continue;
        }
        if (!top.done()) return true;
        top.destroy();
        entry.stack.pop_back();
    }
    return !entry.stack.empty() && !entry.cancelled;
}

void Scheduler::start(Component& owner, Routine routine) {
    if (!routine) return;
    auto entry = std::make_unique<Entry>();
    entry->owner = &owner;
    entry->stack.push_back(routine.release());
    Entry* raw = entry.get();
    // Entries are held by pointer, so raw stays valid when a nested start makes routines_ grow.
    routines_.push_back(std::move(entry));
    running_.push_back(raw);
    bool alive = advance(*raw);
    running_.pop_back();
    if (!alive) {
        raw->cancelled = true;
        destroy(*raw);
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& e : routines_) {
        if (e->owner != &owner || e->cancelled) continue;
        e->cancelled = true;
        // An entry that is running right now is destroyed once it has suspended.
        if (std::find(running_.begin(), running_.end(), e.get()) == running_.end()) destroy(*e);
    }
}

void Scheduler::invoke(Component& owner, std::string operation, double dueScaled) {
    calls_.push_back({&owner, owner.lifetime(), std::move(operation), dueScaled, nextOrder_++});
}

void Scheduler::cancelInvoke(const Component& owner, const std::string& operation) {
    for (auto& c : calls_) {
        // An empty operation matches all of the owner's calls. They are only marked here and
        // removed by tick.
        if (c.owner == &owner && (operation.empty() || c.operation == operation)) c.cancelled = true;
    }
}

bool Scheduler::isInvoking(const Component& owner, const std::string& operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.owner == &owner && (operation.empty() || c.operation == operation);
    });
}

void Scheduler::tick(long frame, double scaledNow, double realNow) {
    // Routines started during this tick wait for the next one: walk a snapshot.
    std::vector<Entry*> snapshot;
    snapshot.reserve(routines_.size());
    for (auto& e : routines_) snapshot.push_back(e.get());
    for (Entry* e : snapshot) {
        if (e->cancelled || e->stack.empty()) continue;
        if (!ready(e->stack.back().promise().wait, frame, scaledNow, realNow)) continue;
        running_.push_back(e);
        bool alive = advance(*e);
        running_.pop_back();
        if (!alive) {
            e->cancelled = true;
            destroy(*e);
        }
    }
    std::erase_if(routines_, [](const auto& e) {
        if (!e->cancelled && !e->stack.empty()) return false;
        destroy(*e);
        return true;
    });

    // Delayed calls fire in the order they fall due; a call may schedule new ones.
    std::vector<DelayedCall> due;
    for (auto& c : calls_) {
        if (!c.cancelled && c.due <= scaledNow) {
            // Copied out first, because a fired call may add to calls_; a new call that is already
            // due waits for the next tick.
            due.push_back(c);
            c.cancelled = true;
        }
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled || c.alive.expired(); });
    std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        // Two calls due at 2.0 fire in the order they were invoked.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& c : due) {
        // An earlier call in this loop may have destroyed the owner, so the token is tested before
        // the pointer is used.
        if (c.alive.expired()) continue;
        c.owner->call(c.operation);
    }
}

// After logging, the coroutine proceeds to its final suspend and counts as done, so a parent
// awaiting it continues as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::error("routine failed with an unknown exception");
    }
}

}  // namespace engine
