/*
 * Builds screen elements in layers: rect places an object in its parent, image and label add a
 * component to such a rect, and buttons, cards and choices are put together from those. The
 * functions return references to objects or components that live in the parent's tree, so callers
 * can adjust them further. A panel is the exception in placement, as it fills its parent.
 */
#include "game/scenes/UiKit.h"

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace ui_kit {

namespace {

// Anchors run from 0 at the left and bottom to 1 at the right and top. The return after the switch
// covers a value outside the enum.
Vec2 anchorOf(At at) {
    switch (at) {
        case At::TopLeft: return {0, 1};
        case At::Top: return {0.5f, 1};
        case At::TopRight: return {1, 1};
        case At::Left: return {0, 0.5f};
        case At::Center: return {0.5f, 0.5f};
        case At::Right: return {1, 0.5f};
        case At::BottomLeft: return {0, 0};
        case At::Bottom: return {0.5f, 0};
        case At::BottomRight: return {1, 0};
    }
    return {0.5f, 0.5f};
}

}  // namespace

Object& rect(Object& parent, std::string name, At at, Vec2 offset, Vec2 size) {
    Object& o = parent.createChild(std::move(name));
    auto& r = o.addComponent<engine::RectTransform>();
    // Anchor and pivot are the same point, so the offset runs from the parent's corner to the
    // rect's own: TopRight with {-20, -20} leaves a 20 unit margin. With both anchors equal,
    // sizeDelta is the plain size.
    r.anchorMin = r.anchorMax = r.pivot = anchorOf(at);
    r.sizeDelta = size;
    r.setAnchoredPosition(offset);
    return o;
}

engine::Image& image(Object& parent, std::string name, At at, Vec2 offset, Vec2 size, Color color,
                     std::string sprite) {
    auto& img = rect(parent, std::move(name), at, offset, size).addComponent<engine::Image>();
    img.color = color;
    img.sprite = std::move(sprite);
    return img;
}

engine::Text& label(Object& parent, std::string name, At at, Vec2 offset, Vec2 size, const std::string& text,
                    float fontSize, Color color) {
    auto& t = rect(parent, std::move(name), at, offset, size).addComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    // Text lets taps through, so a caption does not block the button or choice beneath it.
    t.raycastTarget = false;
    return t;
}

engine::Button& button(Object& parent, std::string name, At at, Vec2 offset, Vec2 size, const std::string& caption,
                       Color color, float fontSize) {
    engine::Image& face = image(parent, std::move(name), at, offset, size, color);
    Object& o = face.object();
    // An empty caption creates no child, which suits a button that gets its own picture.
    if (!caption.empty()) label(o, "Caption", At::Center, {0, 0}, size, caption, fontSize);
    return o.addComponent<engine::Button>();
}

Object& panel(Object& parent, std::string name, Color backdrop) {
    Object& o = parent.createChild(std::move(name));
    o.addComponent<engine::RectTransform>().stretchToParent();
    o.addComponent<engine::Image>().color = backdrop;
    // The caller has to activate the panel to show it, and can fill it before that.
    o.setActive(false);
    return o;
}

Object& card(Object& panelObject, Vec2 size, const std::string& title, Color color) {
    Object& c = image(panelObject, "Card", At::Center, {0, 0}, size, color).object();
    label(c, "Title", At::Top, {0, -30}, {size.x, 110}, title, 72, colors::gold);
    return c;
}

engine::Toggle& choice(Object& parent, std::string name, Vec2 offset, const std::string& caption,
                       engine::ToggleGroup& group, bool on) {
    engine::Image& face = image(parent, std::move(name), At::Center, offset, {380, 100}, Color::rgb8(44, 54, 78));
    engine::Image& mark = image(face.object(), "Mark", At::Left, {12, 0}, {44, 44}, colors::white, "tick");
    // A tap on the tick must reach the face, which carries the toggle.
    mark.raycastTarget = false;
    label(face.object(), "Caption", At::Center, {20, 0}, {320, 90}, caption, 38, colors::white);
    auto& toggle = face.object().addComponent<engine::Toggle>();
    toggle.graphic = &mark;
    toggle.setGroup(&group);
    // The starting state is set silently, so building a screen does not run the change handlers.
    toggle.setIsOnWithoutNotify(on);
    mark.setEnabled(on);
    return toggle;
}

}  // namespace ui_kit
