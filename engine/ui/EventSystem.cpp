/*
 * Compares the pointer state with that of the previous frame to choose press, move or release, and
 * finds handlers by raycasting the draw list. press stores weak references to the handlers it
 * finds, and the later calls deliver to those, so a drag stays with its widget after the pointer
 * leaves it. These targets last until the release. A callback may disable or destroy a widget in
 * between, so live() checks a target again before it is called.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

EventSystem* EventSystem::current_ = nullptr;

namespace {

// The nearest active, enabled component implementing H, from `o` up through its parents.
template <class H>
Component* findHandler(Object* o) {
    for (; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return c.get();
        }
    }
    return nullptr;
}

template <class H>
H* live(const Weak<Component>& w) {
    Component* c = w.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

Weak<Component> weakOf(Component* c) { return c ? c->weakAs(c) : Weak<Component>(); }

}  // namespace

Object* EventSystem::currentSelected() { return current_ ? current_->selected() : nullptr; }

void EventSystem::setSelected(Object* object) { selected_ = object ? object->weak() : Weak<Object>(); }

void EventSystem::onDestroy() {
    // Clears only its own registration, so destroying an older system leaves a newer current one
    // in place.
    if (current_ == this) current_ = nullptr;
}

Object* EventSystem::raycast(Vec2 px) const {
    auto items = buildDrawList(object().engine());
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->graphic->raycastTarget && hits(*it, px)) return const_cast<Object*>(it->object);
    }
    return nullptr;
}

PointerEvent EventSystem::eventAt(Vec2 px, Vec2 previous) const {
    const auto canvases = object().engine().active<Canvas>();
    const Canvas* canvas = canvases.empty() ? nullptr : canvases.front();
    // The first active canvas converts the positions, whichever canvas the handler sits in.
    // Without one, only y is flipped, so +y still means up.
    auto toCanvas = [&](Vec2 p) { return canvas ? canvas->screenToCanvas(p) : Vec2{p.x, -p.y}; };
    PointerEvent e;
    e.screenPosition = px;
    e.position = toCanvas(px);
    e.delta = e.position - toCanvas(previous);
    e.pressPosition = toCanvas(pressPx_);
    return e;
}

void EventSystem::update() {
    // Only the current system acts, so a second one in the scene does not deliver the same press
    // again.
    if (current_ != this) return;
    const Input& input = object().engine().input();
    Vec2 px = input.pointerPosition();
    bool held = input.pointerHeld();
    if (held && !held_) {
        press(px);
    } else if (held && held_) {
        move(px);
    } else if (!held && held_) {
        release(px);
    }
    // Stored after the handlers have run, because move and release need the previous frame's
    // position for their delta.
    held_ = held;
    lastPx_ = px;
}

void EventSystem::lateUpdate() {
    if (current_ == this) overlaps_.step(object().engine());
}

void EventSystem::press(Vec2 px) {
    pressPx_ = px;
    Object* hit = raycast(px);
    auto* selectable = dynamic_cast<Selectable*>(findHandler<Selectable>(hit));
    // Runs before onPointerDown, so a selection made by that handler is not wiped.
    if (!selectable || !selectable->interactable()) setSelected(nullptr);
    pressTarget_ = weakOf(findHandler<PointerPressHandler>(hit));
    clickTarget_ = weakOf(findHandler<PointerClickHandler>(hit));
    dragTarget_ = weakOf(findHandler<DragHandler>(hit));
    eligibleForClick_ = true;
    dragging_ = false;
    if (auto* h = live<PointerPressHandler>(pressTarget_)) h->onPointerDown(eventAt(px, px));
}

void EventSystem::move(Vec2 px) {
    auto* drag = live<DragHandler>(dragTarget_);
    if (!drag) return;
    if (!dragging_) {
        Vec2 d = px - pressPx_;
        // Squared lengths are compared to avoid a root. With a threshold of 10, a move of (6, 8)
        // gives 100, which is not below 100, so the drag begins.
        if (d.x * d.x + d.y * d.y < dragThreshold * dragThreshold) return;
        dragging_ = true;
        if (dragTarget_.get() != clickTarget_.get()) eligibleForClick_ = false;
        drag->onBeginDrag(eventAt(px, lastPx_));
        if (!(drag = live<DragHandler>(dragTarget_))) return;
    }
    // A frame without movement sends no onDrag, while the frame that begins a drag can send both
    // events.
    if (px != lastPx_) drag->onDrag(eventAt(px, lastPx_));
}

void EventSystem::release(Vec2 px) {
    PointerEvent e = eventAt(px, lastPx_);
    if (auto* h = live<PointerPressHandler>(pressTarget_)) h->onPointerUp(e);
    // This raycast comes after onPointerUp, so it sees whatever that handler changed in the UI.
    // Click and end of drag follow in that order, both with the event built at the top.
    Component* under = findHandler<PointerClickHandler>(raycast(px));
    if (eligibleForClick_ && under && under == clickTarget_.get()) {
        if (auto* h = live<PointerClickHandler>(clickTarget_)) h->onPointerClick(e);
    }
    if (dragging_) {
        if (auto* h = live<DragHandler>(dragTarget_)) h->onEndDrag(e);
    }
    dragging_ = false;
    pressTarget_ = clickTarget_ = dragTarget_ = {};
}

InputField* EventSystem::focusedField() const {
    Object* o = selected();
    auto* field = o ? o->getComponent<InputField>() : nullptr;
    // An object can stay selected after its field is disabled or made non-interactable; typed text
    // and keys are then dropped.
    return field && field->isActiveAndEnabled() && field->interactable() ? field : nullptr;
}

void EventSystem::sendText(std::string_view typed) {
    if (auto* f = focusedField()) f->insert(typed);
}

void EventSystem::sendKey(EditKey key) {
    if (auto* f = focusedField()) f->key(key);
}

}  // namespace engine
