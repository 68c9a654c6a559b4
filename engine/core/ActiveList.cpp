/*
 * Keeps components sorted by the order number they were given when added, so that positions are
 * found by binary search.
 */
#include "engine/core/ActiveList.h"

#include <algorithm>

namespace engine {
namespace {

auto byOrder(std::uint64_t order) {
    return [order](const Component* c) { return ActiveList::orderOf(*c) < order; };
}

}  // namespace

std::size_t ActiveList::firstAfter(std::uint64_t order) const {
    // Searching for order + 1 steps past an equal entry: with orders 3, 5 and 9, firstAfter(5)
    // returns index 2.
    auto it = std::partition_point(items_.begin(), items_.end(), byOrder(order + 1));
    return static_cast<std::size_t>(it - items_.begin());
}

void ActiveList::insert(Component& c) {
    // Components are mostly enabled in the order they were added: append when we can.
    if (items_.empty() || orderOf(*items_.back()) < c.order_) {
        items_.push_back(&c);
        ++version_;
        return;
    }
    auto it = std::partition_point(items_.begin(), items_.end(), byOrder(c.order_));
    // A component already listed leaves the version unchanged, so readers are not told of a change
    // that did not happen.
    if (it != items_.end() && *it == &c) return;
    items_.insert(it, &c);
    ++version_;
}

void ActiveList::erase(const Component& c) {
    auto it = std::partition_point(items_.begin(), items_.end(), byOrder(c.order_));
    if (it == items_.end() || *it != &c) return;
    items_.erase(it);
    ++version_;
}

}  // namespace engine
