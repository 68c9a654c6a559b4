/*
 * Translates between keys and their names through one table, searched from the front in either
 * direction. A failed search gives "?" for a key and no value for a name. Telling pad buttons from
 * keyboard keys rests on the same table, so the spelling of a name matters beyond display.
 */
#include "engine/core/KeyCodes.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// A name can differ from its enumerator: PadLeftShoulder is "PadLB", while "PadLeft" is the
// D-pad's left. Row order is free, since lookups compare entries and never index.
constexpr std::pair<Key, std::string_view> kNames[] = {
    {Key::Up, "Up"}, {Key::Down, "Down"}, {Key::Left, "Left"}, {Key::Right, "Right"},
    {Key::W, "W"}, {Key::A, "A"}, {Key::S, "S"}, {Key::D, "D"},
    {Key::Space, "Space"}, {Key::Escape, "Escape"}, {Key::C, "C"}, {Key::Enter, "Enter"},
    {Key::F11, "F11"}, {Key::F12, "F12"}, {Key::PadA, "PadA"}, {Key::PadB, "PadB"},
    {Key::B, "B"}, {Key::E, "E"}, {Key::F, "F"}, {Key::G, "G"}, {Key::H, "H"}, {Key::I, "I"},
    {Key::J, "J"}, {Key::K, "K"}, {Key::L, "L"}, {Key::M, "M"}, {Key::N, "N"}, {Key::O, "O"},
    {Key::P, "P"}, {Key::Q, "Q"}, {Key::R, "R"}, {Key::T, "T"}, {Key::U, "U"}, {Key::V, "V"},
    {Key::X, "X"}, {Key::Y, "Y"}, {Key::Z, "Z"},
    {Key::Num0, "Num0"}, {Key::Num1, "Num1"}, {Key::Num2, "Num2"}, {Key::Num3, "Num3"},
    {Key::Num4, "Num4"}, {Key::Num5, "Num5"}, {Key::Num6, "Num6"}, {Key::Num7, "Num7"},
    {Key::Num8, "Num8"}, {Key::Num9, "Num9"},
    {Key::Tab, "Tab"}, {Key::LeftShift, "LeftShift"}, {Key::RightShift, "RightShift"},
    {Key::LeftCtrl, "LeftCtrl"}, {Key::RightCtrl, "RightCtrl"},
    {Key::PadX, "PadX"}, {Key::PadY, "PadY"}, {Key::PadLeftShoulder, "PadLB"},
    {Key::PadRightShoulder, "PadRB"}, {Key::PadBack, "PadBack"}, {Key::PadStart, "PadStart"},
    {Key::PadDpadUp, "PadUp"}, {Key::PadDpadDown, "PadDown"}, {Key::PadDpadLeft, "PadLeft"},
    {Key::PadDpadRight, "PadRight"},
};

}  // namespace

std::string_view keyName(Key key) {
    for (const auto& [k, name] : kNames) {
        if (k == key) return name;
    }
    return "?";
}

std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& [k, n] : kNames) {
        if (n == name) return k;
    }
    return std::nullopt;
}

// A pad button's name must therefore begin with "Pad" and a keyboard key's must not.
bool isPadButton(Key key) { return keyName(key).starts_with("Pad"); }

}  // namespace engine
