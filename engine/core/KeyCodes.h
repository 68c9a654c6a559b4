#pragma once
// The keys and pad buttons by name, as scripts, the saved game and the settings page
// write them ("Up", "W", "Num1", "PadX").
#include <optional>
#include <string_view>

namespace engine {

// The keys the game hears. The first row is the game's own keys; the rest are there
// so that a player can bind actions to them.
enum class Key {
    Up, Down, Left, Right, W, A, S, D, Space, Escape, C, Enter, F11, F12,
    PadA, PadB,
    B, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, T, U, V, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Tab, LeftShift, RightShift, LeftCtrl, RightCtrl,
    PadX, PadY, PadLeftShoulder, PadRightShoulder, PadBack, PadStart,
    PadDpadUp, PadDpadDown, PadDpadLeft, PadDpadRight,
};

// The key's name; every key has one.
std::string_view keyName(Key key);
// The key of that name (case-sensitive), if any.
std::optional<Key> keyNamed(std::string_view name);
// A pad button rather than a keyboard key.
bool isPadButton(Key key);

}  // namespace engine
