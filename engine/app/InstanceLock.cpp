/*
 * Takes a non-blocking exclusive lock on a file and keeps the outcome as a state and a message.
 * The winner writes its process id into the file, and a process that finds the lock taken reads it
 * back to name the holder. The descriptor stays open as long as the object lives, since closing it
 * gives the lock up.
 */
#include "engine/app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

InstanceLock::InstanceLock(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "instance.lock";
    // Close-on-exec: a program the game starts (a web browser) must not inherit it.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        message_ = "cannot make " + file.string() + " (" + std::strerror(errno) +
                   "); a second game on this data directory would not be noticed";
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        const std::string pid = std::to_string(::getpid()) + "\n";
        // Emptied first, or a shorter id would leave old digits behind: "42" and its newline
        // written over "12345" would leave a second line "45".
        if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.data(), pid.size(), 0);
        return;
    }
    if (errno != EWOULDBLOCK) {
        message_ = "cannot lock " + file.string() + " (" + std::strerror(errno) +
                   "); a second game on this data directory would not be noticed";
        return;
    }
    state_ = State::TakenByOther;
    char buf[32] = {};
    const ssize_t n = ::pread(fd_, buf, sizeof buf - 1, 0);
    const std::string holder = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : "";
    // Cuts at the newline after the id. An empty file gives an empty pid, and the message then
    // names no process.
    const std::size_t digits = holder.find_first_not_of("0123456789");
    const std::string pid = holder.substr(0, digits);
    message_ = "another game is already running on the data directory " + dataDir.string() +
               (pid.empty() ? "" : " (process " + pid + ")") +
               "; close it first, or give this one another --data-dir";
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
