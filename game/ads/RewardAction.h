#pragma once
// A reward handed to the ad service: one operation of a component, held weakly. When
// the component is gone (its scene was unloaded) the reward is dropped, never called.
#include <functional>

#include "engine/core/Component.h"

class RewardAction {
public:
    RewardAction() = default;

    template <class T>
    static RewardAction of(T& component, void (T::*operation)()) {
        RewardAction action;
        action.run_ = [target = component.weakAs(&component), operation]() {
            T* live = target.get();
            if (!live || live->isDestroyed()) return false;
            (live->*operation)();
            return true;
        };
        return action;
    }

    explicit operator bool() const { return static_cast<bool>(run_); }
    // Runs the operation; false when there is none or its component is gone.
    bool operator()() const { return run_ && run_(); }

private:
    std::function<bool()> run_;
};
