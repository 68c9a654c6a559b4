#pragma once
// One running game per data directory: an exclusive lock on DIR/instance.lock, held for
// the life of the process. The kernel lets go when the process ends, however it ends,
// so a killed run never leaves a stale lock behind.
#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
public:
    enum class State {
        Held,          // this process is the only one on the directory
        TakenByOther,  // another process holds it: this one must not run
        Unavailable,   // no lock file can be made there; the run goes on unguarded
    };

    explicit InstanceLock(const std::filesystem::path& dataDir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // A line for the player when the lock is not held.
    const std::string& message() const { return message_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string message_;
};

}  // namespace engine
