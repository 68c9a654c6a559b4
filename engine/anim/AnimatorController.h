#pragma once
// The state machine an animator plays, built in code and shared by every animator that
// plays it: bool parameters with their starting values, states with a clip each (the
// first state added is the entry state), and transitions that fire when all their
// conditions hold and, if an exit time is given, once the state has played that share
// of its clip. Mistakes in the wiring (an unknown state or parameter, a transition
// that could never wait for anything) throw std::invalid_argument while building.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // share of the clip, 1 = its end
};

class AnimatorController {
public:
    AnimatorController& boolParameter(std::string name, bool initial = false);
    AnimatorController& state(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    AnimatorController& transition(std::string from, std::string to, std::vector<AnimatorCondition> when,
                                   std::optional<float> exitTime = std::nullopt);
    AnimatorController& transitionFromAny(std::string to, std::vector<AnimatorCondition> when);

    const std::vector<std::pair<std::string, bool>>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const AnimatorState* findState(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

private:
    std::vector<std::pair<std::string, bool>> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
};

}  // namespace engine
