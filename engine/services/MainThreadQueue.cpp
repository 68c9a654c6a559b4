/*
 * Keeps callbacks in an unsorted vector and finds the next one to run by a full scan at each step
 * of delivery.
 */
#include "engine/services/MainThreadQueue.h"

#include <algorithm>

namespace engine {

void MainThreadQueue::post(double due, std::function<void()> callback) {
    entries_.push_back({due, nextOrder_++, std::move(callback)});
}

void MainThreadQueue::deliver(double now) {
    const std::uint64_t limit = nextOrder_;
    for (;;) {
        auto next = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->due > now || it->order >= limit) continue;
            if (next == entries_.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order)) {
                next = it;
            }
        }
        if (next == entries_.end()) return;
        // The callback is moved out and its entry erased before it runs, because a callback that
        // posts may reallocate the vector and invalidate the iterator.
        auto callback = std::move(next->callback);
        entries_.erase(next);
        callback();
    }
}

}  // namespace engine
