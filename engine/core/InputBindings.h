#pragma once
// Which keys and pad buttons drive: per action a key, a second key and a pad button,
// any of which may be unbound. The defaults are the game's keys of old (arrows and
// WASD, Space, C) and the pad's X and Y. Escape, Enter, F11, F12 and the pad's A and B
// keep their fixed jobs (back, confirm, fullscreen, screenshot) and cannot be bound.
// Binding a key that another slot holds swaps the two slots, so no key ever does two
// things and no action loses its key unasked.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/KeyCodes.h"

namespace engine {

enum class Action { Throttle, Brake, SteerLeft, SteerRight, Handbrake, Camera };
inline constexpr int kActionCount = 6;

enum class BindingSlot { Key, SecondKey, PadButton };
inline constexpr int kSlotCount = 3;

class InputBindings {
public:
    InputBindings();

    std::optional<Key> bound(Action action, BindingSlot slot) const;
    // False (nothing changes) for a reserved key, or a keyboard key in the pad slot and
    // the other way round.
    bool bind(Action action, BindingSlot slot, Key key);
    void unbind(Action action, BindingSlot slot);
    // Every key of the action, in slot order.
    std::vector<Key> keysOf(Action action) const;
    void resetToDefaults();

    static std::optional<Key> defaultKey(Action action, BindingSlot slot);
    static bool reserved(Key key);
    // "Throttle", "Brake", "SteerLeft", ... (saved-game keys and the settings page).
    static std::string_view actionName(Action action);

private:
    using Slots = std::array<std::optional<Key>, kSlotCount>;
    std::array<Slots, kActionCount> slots_;
};

}  // namespace engine
