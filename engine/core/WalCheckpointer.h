#pragma once
// Copies a WAL database's log back into the database file on a thread of its own, so
// that the thread that commits only appends to the log and never waits for the syncs
// of a checkpoint. The first commit after a complete checkpoint starts the log over and
// syncs its header: one sync on the committing thread per kCommitsPerCheckpoint.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
public:
    // Commits between two checkpoints: the log stays about a megabyte at most.
    static constexpr int kCommitsPerCheckpoint = 256;

    // Opens a second connection to `path`; running() is false when it cannot, and the
    // committing connection then checkpoints by itself as usual.
    explicit WalCheckpointer(const std::string& path);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    bool running() const { return thread_.joinable(); }
    // One more commit in the log.
    void committed();

private:
    void run();

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    int pending_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
