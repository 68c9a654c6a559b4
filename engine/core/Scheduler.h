#pragma once
// Runs routines and delayed calls at one named point of the frame (after update).
// Routines belong to a component and end with its object's deactivation or
// destruction; delayed calls belong to a component and end only with its destruction.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the routine at once up to its first wait, then once per tick while it waits.
    void start(Component& owner, Routine routine);
    void stopAll(const Component& owner);

    void invoke(Component& owner, std::string operation, double dueScaled);
    void cancelInvoke(const Component& owner, const std::string& operation = {});
    bool isInvoking(const Component& owner, const std::string& operation = {}) const;

    // Resumes every routine whose wait is over and fires the delayed calls that are due.
    void tick(long frame, double scaledNow, double realNow);

    std::size_t routineCount() const { return routines_.size(); }

private:
    struct Entry {
        const Component* owner;
        std::vector<Routine::Handle> stack;  // outermost first; the last one is waiting
        bool cancelled = false;
    };
    struct DelayedCall {
        Component* owner;
        std::weak_ptr<char> alive;
        std::string operation;
        double due;
        std::uint64_t order;
        bool cancelled = false;
    };

    // Resumes the top of the entry's stack, unwinding nested routines; returns false
    // once the whole entry has finished.
    bool advance(Entry& entry);
    static bool ready(const RoutineWait& wait, long frame, double scaledNow, double realNow);
    static void destroy(Entry& entry);

    std::vector<std::unique_ptr<Entry>> routines_;
    std::vector<DelayedCall> calls_;
    std::vector<Entry*> running_;  // entries resuming now, outermost first
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
