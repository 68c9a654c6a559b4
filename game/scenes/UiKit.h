#pragma once
// Building blocks of the game's screens: placed rects, pictures, labels, buttons and
// full-screen panels on a canvas of 1920 x 1080 reference units.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ui_kit {

// Where a rect hangs in its parent: one of nine anchor points.
enum class At { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

engine::Object& rect(engine::Object& parent, std::string name, At at, engine::Vec2 offset, engine::Vec2 size);
engine::Image& image(engine::Object& parent, std::string name, At at, engine::Vec2 offset, engine::Vec2 size,
                     engine::Color color, std::string sprite = {});
engine::Text& label(engine::Object& parent, std::string name, At at, engine::Vec2 offset, engine::Vec2 size,
                    const std::string& text, float fontSize, engine::Color color = {1, 1, 1, 1});
// A coloured button with a centred caption.
engine::Button& button(engine::Object& parent, std::string name, At at, engine::Vec2 offset, engine::Vec2 size,
                       const std::string& caption, engine::Color color, float fontSize = 44);
// A full-screen panel with a backdrop that takes every tap; starts inactive.
engine::Object& panel(engine::Object& parent, std::string name, engine::Color backdrop);
// A dialog card in the middle of a panel, with a title.
engine::Object& card(engine::Object& panel, engine::Vec2 size, const std::string& title, engine::Color color);
// One of a group of choices, 380 x 100, centred at `offset`; its tick shows while it is on.
engine::Toggle& choice(engine::Object& parent, std::string name, engine::Vec2 offset, const std::string& caption,
                       engine::ToggleGroup& group, bool on);

namespace colors {
inline constexpr engine::Color dim{0.02f, 0.03f, 0.06f, 0.72f};
// Opaque backdrop of a full page that hides the turntable behind it.
inline constexpr engine::Color page{0.047f, 0.067f, 0.118f, 1};
inline constexpr engine::Color card{0.1f, 0.13f, 0.2f, 0.96f};
inline constexpr engine::Color green{0.18f, 0.7f, 0.32f, 1};
inline constexpr engine::Color orange{0.95f, 0.55f, 0.1f, 1};
inline constexpr engine::Color blue{0.2f, 0.45f, 0.85f, 1};
inline constexpr engine::Color red{0.85f, 0.18f, 0.16f, 1};
inline constexpr engine::Color grey{0.35f, 0.37f, 0.42f, 0.9f};
inline constexpr engine::Color gold{1.0f, 0.8f, 0.15f, 1};
inline constexpr engine::Color white{1, 1, 1, 1};
}  // namespace colors

}  // namespace ui_kit
