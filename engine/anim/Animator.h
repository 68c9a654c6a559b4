#pragma once
// Plays an AnimatorController on its object, once a frame in update: first the
// transitions whose conditions hold, then the clip of the current state moves on by the
// frame time (scaled unless told otherwise), its animation events in that stretch call
// the operation of that name on the object's components, and the clip poses the object.
//
// A disabled animator does nothing, so its objects hold the pose they have reached, and
// enabling it again carries on from there. Activating its object again starts over:
// entry state, parameters at their starting values.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    bool unscaledTime = false;

    // Unknown parameter names are reported in the log and ignored.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    // Jumps to a state from its start.
    void play(std::string_view state);
    std::string_view currentState() const;
    float stateTime() const { return time_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void restart();
    void enter(const AnimatorState& state);
    bool takeTransition();
    bool conditionsHold(const AnimatorTransition& t) const;
    void fireEvents(float from, float to);
    void callOperation(const std::string& operation);
    // Poses the objects; a new state reports the clip's paths that name no object.
    void pose(bool reportMissing);

    // Starts over when the controller was set or swapped since the last restart.
    void followController();

    std::map<std::string, bool, std::less<>> parameters_;
    const AnimatorController* played_ = nullptr;
    const AnimatorState* state_ = nullptr;
    float time_ = 0;
    bool freshState_ = false;  // events at the very start of the state are still due
    bool restartOnEnable_ = true;
};

}  // namespace engine
