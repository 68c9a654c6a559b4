/*
 * Runs an animation state machine on one object. Each update first picks up a swapped controller,
 * then takes at most one transition, moves the state's time on, fires the events passed and poses
 * the object. Every change of state goes through enter, which resets the time and poses at once.
 * The current state is a raw pointer into the controller's list and played_ records which
 * controller it belongs to, so setBool, play and update call followController before anything
 * else.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Where in the clip a state's time falls: wrapped for a looping clip, held at the end otherwise.
float clipTime(const AnimationClip& clip, float t) {
    float len = clip.length();
    // Without this an empty clip would make fmod return NaN. With a length of 2, time 5 falls at 1
    // when looping and at 2 when held.
    if (len <= 0) return 0;
    return clip.loops() ? std::fmod(t, len) : std::min(t, len);
}
}  // namespace

void Animator::followController() {
    if (controller.get() != played_) restart();
}

void Animator::setBool(std::string_view name, bool value) {
    // A controller just assigned restarts here, before the value is stored; otherwise the restart
    // in the next update would put the starting value back.
    followController();
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Log::warning("Animator on '" + object().name + "': no parameter '" + std::string(name) + "'");
        return;
    }
    it->second = value;
}

bool Animator::getBool(std::string_view name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

void Animator::play(std::string_view name) {
    followController();
    const AnimatorState* s = controller ? controller->findState(name) : nullptr;
    if (!s) {
        Log::warning("Animator on '" + object().name + "': no state '" + std::string(name) + "'");
        return;
    }
    enter(*s);
}

std::string_view Animator::currentState() const { return state_ ? std::string_view(state_->name) : std::string_view(); }

void Animator::onEnable() {
    if (restartOnEnable_) restart();
    restartOnEnable_ = false;
}

void Animator::onDisable() {
    // Only a deactivated object starts over; a disabled animator keeps its place.
    if (!object().activeInHierarchy()) restartOnEnable_ = true;
}

void Animator::restart() {
    parameters_.clear();
    state_ = nullptr;
    // Recorded before the null check, so that having no controller is remembered too and does not
    // cause a restart on every call.
    played_ = controller.get();
    if (!controller) return;
    for (const auto& [name, initial] : controller->parameters()) parameters_.emplace(name, initial);
    if (!controller->states().empty()) enter(controller->states().front());
}

void Animator::enter(const AnimatorState& state) {
    state_ = &state;
    time_ = 0;
    freshState_ = true;
    pose(true);
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        if (getBool(c.parameter) != c.value) return false;
    }
    // The time is not wrapped, so the share counts from entry even when the clip loops: with a
    // length of 2, an exit time of 1.5 waits until 3. Without a clip, or with an empty one, the
    // exit time holds nothing back.
    if (t.exitTime && state_->clip) {
        float len = state_->clip->length();
        if (len > 0 && time_ < *t.exitTime * len) return false;
    }
    return true;
}

bool Animator::takeTransition() {
    for (const auto& t : controller->transitions()) {
        // A transition from any state is skipped in its own target, which would otherwise start
        // over each frame while the conditions hold.
        bool fromHere = t.from.empty() ? t.to != state_->name : t.from == state_->name;
        if (fromHere && conditionsHold(t)) {
            enter(*controller->findState(t.to));
            return true;
        }
    }
    return false;
}

void Animator::update() {
    followController();
    if (!controller || !state_) return;
    takeTransition();
    const Clock& clock = object().engine().clock();
    float dt = (unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime) * state_->speed;
    float before = time_;
    time_ += dt;
    const AnimatorState* playing = state_;
    fireEvents(before, time_);
    // An event may have switched the object off, or moved the animator to another state.
    if (isActiveAndEnabled() && state_ == playing) pose(false);
}

void Animator::fireEvents(float from, float to) {
    const AnimationClip* clip = state_->clip.get();
    if (!clip || clip->events().empty()) return;
    bool includeStart = freshState_;
    freshState_ = false;
    float len = clip->length();
    // The names are copied before any call, because an operation may change the state and with it
    // the clip walked here.
    std::vector<std::string> due;
    for (const auto& e : clip->events()) {
        auto at = [&](float t) { return includeStart ? t >= from && t <= to : t > from && t <= to; };
        // The floor finds the last repetition at or before the start of the stretch. With length
        // 2, an event at 0.5 and a stretch from 3.9 to 4.6, t starts at 2.5, which is too early,
        // and then 4.5 is due.
        if (clip->loops() && len > 0) {
            // Every repetition of the event inside (from, to].
            for (float t = e.time + len * std::floor((from - e.time) / len); t <= to; t += len) {
                if (t >= e.time && at(t)) due.push_back(e.operation);
            }
        } else if (at(e.time)) {
            due.push_back(e.operation);
        }
    }
    for (const auto& op : due) {
        if (!isActiveAndEnabled()) return;
        callOperation(op);
    }
}

void Animator::callOperation(const std::string& operation) {
    bool found = false;
    // An operation may add components, so the walk goes over a copy of the pointers.
    std::vector<Component*> snapshot;
    for (const auto& c : object().components()) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        if (!c->isDestroyed() && c->operations().find(operation)) {
            found = true;
            c->call(operation);
        }
    }
    if (!found) Log::error("Animation event on '" + object().name + "': no component has the operation '" + operation + "'");
}

void Animator::pose(bool reportMissing) {
    if (!state_ || !state_->clip) return;
    auto missing = state_->clip->sample(object(), clipTime(*state_->clip, time_));
    if (!reportMissing) return;
    for (const auto& path : missing) {
        Log::warning("Animator on '" + object().name + "', clip '" + state_->clip->name() + "': no object at '" +
                     path + "'");
    }
}

}  // namespace engine
