/*
 * Tests the active boxes pair by pair and compares the overlaps with those kept from the last
 * step. Pairs that ended get exit events and new ones get enter events, sent to both objects. Kept
 * pairs hold weak references, since a box may be destroyed between steps. The new list is stored
 * before the enter events go out.
 */
#include "engine/ui/TriggerOverlaps2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/BoxCollider2D.h"

namespace engine {
namespace {

using Raw = std::pair<BoxCollider2D*, BoxCollider2D*>;

template <class Hook>
void tell(Object& receiver, Object& other, Hook hook) {
    if (receiver.isDestroyed() || other.isDestroyed()) return;
    // Copied first, because a hook that adds a component to the receiver could invalidate a walk
    // over components().
    std::vector<Component*> snapshot;
    for (const auto& c : receiver.components()) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        if (c->isActiveAndEnabled()) hook(*c, other);
    }
}

void enter(BoxCollider2D& a, BoxCollider2D& b) {
    auto hook = [](Component& c, Object& other) { c.onTriggerEnter2D(other); };
    tell(a.object(), b.object(), hook);
    tell(b.object(), a.object(), hook);
}

void exit(BoxCollider2D& a, BoxCollider2D& b) {
    auto hook = [](Component& c, Object& other) { c.onTriggerExit2D(other); };
    tell(a.object(), b.object(), hook);
    tell(b.object(), a.object(), hook);
}

}  // namespace

void TriggerOverlaps2D::step(const Engine& engine) {
    std::vector<std::pair<BoxCollider2D*, Quad>> boxes;
    for (BoxCollider2D* c : engine.active<BoxCollider2D>()) {
        Quad q;
        if (c->canvasQuad(q)) boxes.emplace_back(c, q);
    }
    std::vector<Raw> now;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            auto [a, qa] = boxes[i];
            auto [b, qb] = boxes[j];
            // The lower address goes first, so a pair has a single form whatever order the boxes
            // come in, and the lookups below need to compare one order only. Two boxes that are
            // both not triggers make no pair.
            if ((a->isTrigger || b->isTrigger) && quadsOverlap(qa, qb)) now.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    // Pairs that ended: one side parted, was disabled or destroyed.
    std::vector<Pair> kept;
    for (auto& [wa, wb] : pairs_) {
        BoxCollider2D* a = wa.get();
        BoxCollider2D* b = wb.get();
        if (a && b && std::find(now.begin(), now.end(), Raw{a, b}) != now.end()) {
            kept.emplace_back(wa, wb);
        } else if (a && b) {
            // Needs both boxes: a pair with a side that is gone is dropped without an event.
            exit(*a, *b);
        }
    }
    std::vector<Raw> started;
    for (Raw r : now) {
        bool known = std::any_of(kept.begin(), kept.end(), [&](const Pair& p) {
            return p.first.get() == r.first && p.second.get() == r.second;
        });
        // A pair that was already overlapping is not entered a second time.
        if (!known) {
            started.push_back(r);
            kept.emplace_back(r.first->weakAs(r.first), r.second->weakAs(r.second));
        }
    }
    pairs_ = std::move(kept);
    for (auto [a, b] : started) {
        // An enter hook run earlier in this loop may have destroyed either box.
        if (!a->isDestroyed() && !b->isDestroyed()) enter(*a, *b);
    }
}

}  // namespace engine
