/*
 * Builds the state machine through chained calls, each checking its names against what has been
 * added so far. Parameters and states therefore have to be added before the transitions that name
 * them. Order also counts when playing: the animator takes the first transition in the list that
 * fits.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

namespace engine {

AnimatorController& AnimatorController::boolParameter(std::string name, bool initial) {
    if (hasParameter(name)) throw std::invalid_argument("animator parameter '" + name + "' is defined twice");
    parameters_.emplace_back(std::move(name), initial);
    return *this;
}

AnimatorController& AnimatorController::state(std::string name, std::shared_ptr<const AnimationClip> clip,
                                              float speed) {
    if (findState(name)) throw std::invalid_argument("animator state '" + name + "' is defined twice");
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::transition(std::string from, std::string to,
                                                   std::vector<AnimatorCondition> when,
                                                   std::optional<float> exitTime) {
    if (!from.empty() && !findState(from)) throw std::invalid_argument("animator transition from unknown state '" + from + "'");
    if (!findState(to)) throw std::invalid_argument("animator transition to unknown state '" + to + "'");
    for (const auto& c : when) {
        // The animator reads an unknown parameter as false, so a misspelt name would go unnoticed
        // while playing.
        if (!hasParameter(c.parameter)) {
            throw std::invalid_argument("animator transition on unknown parameter '" + c.parameter + "'");
        }
    }
    // With neither, the transition would fire at the first update in its state.
    if (when.empty() && !exitTime) {
        throw std::invalid_argument("animator transition '" + from + "' -> '" + to + "' needs a condition or an exit time");
    }
    transitions_.push_back({std::move(from), std::move(to), std::move(when), exitTime});
    return *this;
}

AnimatorController& AnimatorController::transitionFromAny(std::string to, std::vector<AnimatorCondition> when) {
    if (when.empty()) throw std::invalid_argument("a transition from any state needs a condition");
    // The empty source name stands for any state, and no exit time is passed on.
    return transition({}, std::move(to), std::move(when));
}

// The pointer leads into the states vector, so adding another state may leave it dangling; finish
// building before an animator plays the controller.
const AnimatorState* AnimatorController::findState(std::string_view name) const {
    for (const auto& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool AnimatorController::hasParameter(std::string_view name) const {
    for (const auto& [n, v] : parameters_) {
        if (n == name) return true;
    }
    return false;
}

}  // namespace engine
