#pragma once
// A list of listeners a widget calls when something happens to it (a click, a new
// value). Listeners are functions, or, for events without arguments, a named operation
// of a component, called only while that component still exists.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void add(Component& target, std::string operation)
        requires(sizeof...(Args) == 0)
    {
        Weak<Component> weak = target.weakAs(&target);
        listeners_.push_back([weak, operation = std::move(operation)] {
            if (Component* t = weak.get()) t->call(operation);
        });
    }
    void clear() { listeners_.clear(); }
    std::size_t size() const { return listeners_.size(); }

    // Listeners may add or clear listeners; this call runs the ones it started with.
    void invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
