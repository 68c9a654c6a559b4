/*
 * Runs the frame loop and carries components from awake through start and the update hooks to
 * onDisable and onDestroy. Registration gives a component a rising order number, and the live and
 * waiting lists are walked by it, so a hook may enable, disable or add components in mid-walk.
 * Destroy requests queue up until flushDestroyed, which runs the last hooks, drops the raw
 * pointers kept here and then frees the memory. BuildScope delays waking until a batch of objects
 * is complete, and the wait functions turn the clock's present time into the moment a routine may
 * go on.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SqlitePrefStore.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineConfig config)
    : scenes_(*this),
      prefs_(std::make_unique<SqlitePrefStore>(config.prefsPath)),
      random_(config.seed),
      device_(config.device ? std::move(config.device) : std::make_unique<HeadlessDevice>()),
      dataDir_(std::move(config.dataDir)) {
    // A throw here leaves current_ pointing at the running engine, because the destructor of a
    // half-built object does not run.
    if (current_) throw std::logic_error("only one engine may run at a time");
    current_ = this;
}

Engine::~Engine() {
    // Everything goes, persistent objects too, with the usual destroy calls.
    for (auto& o : objects_) {
        if (!o->parent() && !o->isDestroyed()) o->destroy();
    }
    // The hooks run while the systems still exist, and current_ is cleared last so that both hooks
    // and system destructors can still call current().
    flushDestroyed();
    systems_.clear();
    current_ = nullptr;
}

Engine& Engine::current() {
    assert(current_ && "no engine is running");
    return *current_;
}

Object& Engine::create(std::string name, Object* parent) {
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object& o = *objects_.back();
    if (parent) o.setParent(parent);
    return o;
}

void Engine::destroy(Component& c) {
    if (c.destroyed_) return;
    // Only queued: the component stays in memory until flushDestroyed, so a hook may destroy its
    // own component and carry on.
    pendingComponentDestroy_.push_back(&c);
}

void Engine::trackMoves(bool on) {
    movesTracked_ = on;
    // Drains the list so that no object keeps its listedAsMoved_ flag after tracking ends.
    if (!on) takeMoved();
}

std::vector<Object*> Engine::takeMoved() {
    for (Object* o : moved_) o->listedAsMoved_ = false;
    return std::exchange(moved_, {});
}

Object* Engine::findObject(std::string_view name, bool includeInactive) const {
    for (const auto& o : objects_) {
        if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
        if (o->name == name) return o.get();
    }
    return nullptr;
}

Object* Engine::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->isDestroyed() && o->activeInHierarchy() && o->tag == tag) return o.get();
    }
    return nullptr;
}

std::vector<Object*> Engine::roots() const {
    std::vector<Object*> out;
    for (const auto& o : objects_) {
        if (!o->parent() && !o->isDestroyed()) out.push_back(o.get());
    }
    return out;
}

void Engine::registerComponent(Component& c) {
    // Numbers start at 1 and are not reused, which lets walkInOrder use 0 for "before the first"
    // and nextOrder_ as the bound for components added later.
    c.order_ = nextOrder_++;
    components_.push_back(&c);
}

std::uint64_t Engine::typeMask(const Component& c) const {
    // The mask is cached per concrete class, and only lists made since the last call are tested.
    // If a class was checked against 3 lists and there are now 5, just tests 3 and 4 run.
    TypeMask& m = masks_[std::type_index(typeid(c))];
    for (; m.lists < typed_.size(); ++m.lists) {
        if (typed_[m.lists]->test(c)) m.bits |= std::uint64_t{1} << m.lists;
    }
    return m.bits;
}

const ActiveList& Engine::typedList(std::type_index type, TypeTest test) const {
    for (const auto& t : typed_) {
        if (t->type == type) return t->list;
    }
    // One bit per list in a 64-bit mask sets this limit.
    if (typed_.size() == 64) throw std::logic_error("more than 64 component types listed");
    // Held by pointer so that a list reference already given out stays valid when typed_ grows.
    typed_.push_back(std::make_unique<TypedList>(TypedList{type, test, {}}));
    ActiveList& list = typed_.back()->list;
    // Components enabled before the first ask were not put in this list by noteEnabled, so they
    // are taken from live_ now.
    for (Component* c : live_.items()) {
        if (test(*c)) list.insert(*c);
    }
    return list;
}

void Engine::noteEnabled(Component& c) {
    live_.insert(c);
    if (!c.started_) pendingStarts_.insert(c);
    // Visits the set bits from the lowest up, clearing one each round: 0b101 gives list 0, then
    // 0b100 gives list 2.
    for (std::uint64_t bits = typeMask(c); bits != 0; bits &= bits - 1) {
        typed_[static_cast<std::size_t>(std::countr_zero(bits))]->list.insert(c);
    }
}

void Engine::noteDisabled(Component& c) {
    // pendingStarts_ is left alone; runPendingStarts tests again whether the component is enabled
    // before starting it.
    live_.erase(c);
    for (std::uint64_t bits = typeMask(c); bits != 0; bits &= bits - 1) {
        typed_[static_cast<std::size_t>(std::countr_zero(bits))]->list.erase(c);
    }
}

namespace {

// Walks `list` in the order components were added, looking again after every call:
// a component that an earlier one enables during the walk is still reached when it
// comes later, one disabled or destroyed meanwhile is skipped, and one added during
// the walk waits for the next (it is newer than `limit`). `visit` returns after
// whatever the component's hook did.
template <class Visit>
void walkInOrder(const ActiveList& list, std::uint64_t limit, Visit&& visit) {
    const auto& items = list.items();
    std::uint64_t seen = list.version();
    std::uint64_t after = 0;
    std::size_t i = 0;
    while (true) {
        // A changed version means the index may now point at another item, so the place is found
        // again from the order number of the last component visited.
        if (list.version() != seen) {
            seen = list.version();
            i = list.firstAfter(after);
        }
        if (i >= items.size() || ActiveList::orderOf(*items[i]) >= limit) break;
        Component* c = items[i++];
        after = ActiveList::orderOf(*c);
        visit(*c);
    }
}

}  // namespace

template <class F>
void Engine::forEachLive(F&& hook) {
    walkInOrder(live_, nextOrder_, [&](Component& c) {
        if (c.destroyed_ || !c.started_ || c.object_->isDestroyed() || !c.isActiveAndEnabled()) return;
        hook(c);
    });
}

void Engine::runPendingStarts() {
    // Each component leaves the queue as it is reached; one that cannot start yet
    // (disabled again since) comes back when it is next enabled.
    walkInOrder(pendingStarts_, nextOrder_, [&](Component& c) {
        pendingStarts_.erase(c);
        if (c.started_ || c.destroyed_ || !c.awoken_ || !c.isActiveAndEnabled()) return;
        c.started_ = true;
        c.start();
    });
}

void Engine::frame(float realSeconds) {
    Clock& k = clock_;
    // Negative time counts as 0 and a long stall is cut: with a maximum of 0.1, a frame of 2
    // seconds advances the clock by 0.1. The unscaled time is built from this clamped value too.
    k.unscaledDeltaTime = std::min(std::max(realSeconds, 0.0f), k.maximumDeltaTime);
    k.deltaTime = static_cast<float>(k.unscaledDeltaTime * k.timeScale);
    k.unscaledTime += k.unscaledDeltaTime;
    k.time += k.deltaTime;
    ++k.frameCount;

    runPendingStarts();

    // The remainder carries over to later frames: 0.05 gathered with a step of 0.02 runs two steps
    // and leaves about 0.01. At time scale 0 nothing is added.
    fixedAccumulator_ += k.deltaTime;
    int steps = 0;
    const float frameDelta = k.deltaTime;
    while (fixedAccumulator_ >= k.fixedDeltaTime) {
        // Time beyond the cap is dropped and counted, not carried over, so a slow frame cannot
        // pile up ever more steps for the next. With a cap of 5 and a step of 0.02, 0.14 gathered
        // runs five steps and drops about 0.04.
        if (steps == k.maxStepsPerFrame) {
            k.droppedFixedTime += fixedAccumulator_;
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= k.fixedDeltaTime;
        k.inFixedStep = true;
        // Code that reads deltaTime inside a fixed step gets the step length; the frame's own
        // value is put back after each step.
        k.deltaTime = k.fixedDeltaTime;
        forEachLive([](Component& c) { c.fixedUpdate(); });
        // By index: a step may install a system on first use (audio, tweens).
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(k.fixedDeltaTime);
        k.fixedTime += k.fixedDeltaTime;
        ++k.fixedStepCount;
        k.inFixedStep = false;
        k.deltaTime = frameDelta;
        ++steps;
    }

    runPendingStarts();
    forEachLive([](Component& c) { c.update(); });
    scheduler_.tick(k.frameCount, k.time, k.unscaledTime);
    forEachLive([](Component& c) { c.lateUpdate(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->frameStep(k.deltaTime);

    flushDestroyed();
    scenes_.endOfFrame();
    input_.endFrame();
}

void Engine::run(int count, float seconds) {
    for (int i = 0; i < count; ++i) frame(seconds);
}

void Engine::destroyNow(Object& root) {
    // Children first is not what a player sees; keep the hierarchy order instead:
    // the root's components hear onDisable/onDestroy before its children's.
    std::vector<Object*> order;
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        // Pushed in reverse so that the first child is popped first, giving each parent before its
        // children and siblings in their own order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    // A separate pass, so the whole subtree is marked destroyed and disabled before the first
    // onDestroy runs.
    for (Object* o : order) {
        o->destroyed_ = true;
        for (auto& c : o->components_) {
            if (c->enabledCalled_) c->disableNow();
        }
    }
    for (Object* o : order) {
        for (auto& c : o->components_) {
            scheduler_.stopAll(*c);
            scheduler_.cancelInvoke(*c);
            // A component that never woke gets no onDestroy, but is still marked and expired
            // below.
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->onDestroy();
            }
            c->destroyed_ = true;
            c->lifetime_.expire();
        }
        o->lifetime_.expire();
    }
    // The parent may live on and must not keep a pointer to an object about to be freed.
    if (root.parent_) std::erase(root.parent_->children_, &root);
    root.parent_ = nullptr;
}

void Engine::flushDestroyed() {
    // Destroying may destroy more (onDestroy handlers); loop until quiet.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // Swapped out before the loop, since the hooks may add to the queue; additions are handled
        // in the next round.
        auto comps = std::exchange(pendingComponentDestroy_, {});
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            if (c->enabledCalled_) c->disableNow();
            scheduler_.stopAll(*c);
            scheduler_.cancelInvoke(*c);
            c->destroyed_ = true;
            if (c->awoken_) c->onDestroy();
            c->lifetime_.expire();
        }
        auto roots = std::exchange(pendingDestroy_, {});
        for (Object* o : roots) {
            // Only the top of each destroyed subtree is taken apart here.
            bool ancestorPending = false;
            for (Object* p = o->parent_; p; p = p->parent_) {
                // If a parent and its child are both queued, only the parent is taken apart here;
                // destroyNow reaches the child from it.
                if (std::find(roots.begin(), roots.end(), p) != roots.end()) ancestorPending = true;
            }
            if (!ancestorPending) destroyNow(*o);
        }
        auto gone = [](const Component* c) { return c->destroyed_; };
        // These lists hold raw pointers, so they are cleaned before the dead objects are freed at
        // the end of this round.
        std::erase_if(components_, gone);
        pendingStarts_.eraseIf(gone);
        std::erase_if(moved_, [](const Object* o) { return o->destroyed_; });
        std::vector<std::unique_ptr<Object>> keep;
        keep.reserve(objects_.size());
        std::vector<std::unique_ptr<Object>> dead;
        for (auto& o : objects_) (o->destroyed_ ? dead : keep).push_back(std::move(o));
        objects_ = std::move(keep);
        // Components removed from an object that lives on are freed here too.
        for (auto& o : objects_) {
            std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
        }
    }
}

void Engine::clearScene() {
    for (auto& o : objects_) {
        // Only roots are asked; a child goes or stays with its root.
        if (!o->parent() && !o->isDestroyed() && !o->survivesLoad()) o->destroy();
    }
    flushDestroyed();
}

void Engine::applicationPause(bool paused) {
    // Walks a copy because a handler may add a component and so grow components_. Unlike the
    // update hooks, this also reaches disabled components and those not yet started.
    std::vector<Component*> snapshot = components_;
    for (Component* c : snapshot) {
        if (c->awoken_ && !c->destroyed_ && c->object_->activeInHierarchy()) {
            c->onApplicationPause(paused);
        }
    }
}

void Engine::applicationQuit() {
    std::vector<Component*> snapshot = components_;
    for (Component* c : snapshot) {
        if (c->awoken_ && !c->destroyed_ && c->object_->activeInHierarchy()) c->onApplicationQuit();
    }
}

Engine::BuildScope::BuildScope(Engine& engine)
    : engine_(engine), firstObject_(engine.objects_.size()) {
    ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    // Only the outermost scope wakes anything; its firstObject_ is the lowest, so objects made in
    // nested scopes are covered.
    if (--engine_.buildDepth_ > 0) return;
    // Wake the objects made during the build in creation order, roots before
    // children as they were created.
    std::vector<Object*> made;
    for (std::size_t i = firstObject_; i < engine_.objects_.size(); ++i) {
        made.push_back(engine_.objects_[i].get());
    }
    for (Object* o : made) {
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        // By index, since awake may add components to this object; the conditions are tested again
        // because it may also disable or destroy.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyed_ || !o->activeInHierarchy()) continue;
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
            if (c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && o->activeInHierarchy()) c.enableNow();
        }
    }
}

void Time::setTimeScale(float scale) {
    Engine::current().clock().timeScale = std::max(0.0f, scale);
}

WaitAwaiter seconds(double duration) {
    const Clock& k = Engine::current().clock();
    // Stores an end time, not a countdown: at time 10, a wait of 2 ends at 12 on the scaled clock,
    // so it stands still at time scale 0.
    return {{RoutineWait::Kind::Scaled, k.time + duration, {}, k.frameCount}};
}

WaitAwaiter realSeconds(double duration) {
    const Clock& k = Engine::current().clock();
    // Counts on at time scale 0, but follows the clamped frame time and so lags behind the wall
    // clock after a long stall.
    return {{RoutineWait::Kind::Real, k.unscaledTime + duration, {}, k.frameCount}};
}

WaitAwaiter nextFrame() {
    return {{RoutineWait::Kind::Frame, 0, {}, Engine::current().clock().frameCount}};
}

WaitAwaiter until(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0, std::move(condition),
             Engine::current().clock().frameCount}};
}

}  // namespace engine
