/*
 * Keeps a grid of optional keys, one row per action and one column per slot, and uses both enums
 * as its indexes. The constructor fills the grid from a constant table, which also supplies the
 * default keys and the action names. A new binding trades places with whatever slot held the key
 * before, so rebinding can change a second action too.
 */
#include "engine/core/InputBindings.h"

namespace engine {

namespace {

struct Defaults {
    Action action;
    std::string_view name;
    std::optional<Key> key, second, pad;
};

// Rows stand in the order of the Action enum, because at(action) indexes this table directly.
constexpr Defaults kDefaults[kActionCount] = {
    {Action::Throttle, "Throttle", Key::Up, Key::W, std::nullopt},
    {Action::Brake, "Brake", Key::Down, Key::S, std::nullopt},
    {Action::SteerLeft, "SteerLeft", Key::Left, Key::A, Key::PadDpadLeft},
    {Action::SteerRight, "SteerRight", Key::Right, Key::D, Key::PadDpadRight},
    {Action::Handbrake, "Handbrake", Key::Space, std::nullopt, Key::PadX},
    {Action::Camera, "Camera", Key::C, std::nullopt, Key::PadY},
};

std::size_t at(Action action) { return static_cast<std::size_t>(action); }
std::size_t at(BindingSlot slot) { return static_cast<std::size_t>(slot); }

}  // namespace

InputBindings::InputBindings() { resetToDefaults(); }

void InputBindings::resetToDefaults() {
    for (const Defaults& d : kDefaults) slots_[at(d.action)] = {d.key, d.second, d.pad};
}

std::optional<Key> InputBindings::defaultKey(Action action, BindingSlot slot) {
    const Defaults& d = kDefaults[at(action)];
    switch (slot) {
    case BindingSlot::Key: return d.key;
    case BindingSlot::SecondKey: return d.second;
    case BindingSlot::PadButton: return d.pad;
    }
    return std::nullopt;
}

std::string_view InputBindings::actionName(Action action) { return kDefaults[at(action)].name; }

bool InputBindings::reserved(Key key) {
    return key == Key::Escape || key == Key::Enter || key == Key::F11 || key == Key::F12 || key == Key::PadA ||
           key == Key::PadB;
}

std::optional<Key> InputBindings::bound(Action action, BindingSlot slot) const { return slots_[at(action)][at(slot)]; }

bool InputBindings::bind(Action action, BindingSlot slot, Key key) {
    // The two sides must agree: a pad button goes with the pad slot, a keyboard key with the other
    // two.
    if (reserved(key) || isPadButton(key) != (slot == BindingSlot::PadButton)) return false;
    std::optional<Key>& target = slots_[at(action)][at(slot)];
    for (Slots& slots : slots_) {
        for (std::optional<Key>& other : slots) {
            // From the defaults, binding W as Brake's first key puts Down into Throttle's second
            // slot. The target must still hold its old key here, so it is assigned after the loop.
            if (&other != &target && other == key) other = target;  // swapped
        }
    }
    target = key;
    return true;
}

void InputBindings::unbind(Action action, BindingSlot slot) { slots_[at(action)][at(slot)].reset(); }

std::vector<Key> InputBindings::keysOf(Action action) const {
    std::vector<Key> keys;
    for (const std::optional<Key>& key : slots_[at(action)]) {
        if (key) keys.push_back(*key);
    }
    return keys;
}

}  // namespace engine
