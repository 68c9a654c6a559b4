#pragma once
// A list of components kept in the order they were added to their objects, the order
// every pass of the frame walks. The engine keeps one of every component that is
// active and enabled, one per component type asked for, and one of those waiting for
// start(); each changes as components are enabled, disabled and destroyed, and its
// version moves with every change so that a reader can tell whether to look again.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ActiveList {
public:
    const std::vector<Component*>& items() const { return items_; }
    std::uint64_t version() const { return version_; }
    std::size_t size() const { return items_.size(); }

    // Both are idempotent: a component is in the list at most once.
    void insert(Component& c);
    void erase(const Component& c);
    // The index of the first component added after the one of `order` (0: the first).
    std::size_t firstAfter(std::uint64_t order) const;
    // When the component was added: the later, the larger.
    static std::uint64_t orderOf(const Component& c) { return c.order_; }
    template <class Pred>
    void eraseIf(Pred pred) {
        if (std::erase_if(items_, pred) > 0) ++version_;
    }

private:
    std::vector<Component*> items_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
