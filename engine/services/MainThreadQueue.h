#pragma once
// Callbacks that a local service raises later, on the main thread: each is due at a
// clock value (real seconds) and runs from the engine frame, never inside the call that
// posted it, so a completion never re-enters its caller.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void post(double due, std::function<void()> callback);
    // Runs what is due by `now`, earliest first, in posting order on ties. Callbacks
    // posted while it runs wait for the next call.
    void deliver(double now);
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::function<void()> callback;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
