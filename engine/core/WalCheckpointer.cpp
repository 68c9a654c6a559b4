/*
 * Counts commits and, at each full batch, wakes a worker that checkpoints through its own
 * connection. The mutex guards the counter and stop flag and is released during the checkpoint.
 */
#include "engine/core/WalCheckpointer.h"

#include <sqlite3.h>

namespace engine {

WalCheckpointer::WalCheckpointer(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // A failed open can still return a handle to close; the null then makes the destructor's
        // close a no-op.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    thread_ = std::thread([this] { run(); });
}

WalCheckpointer::~WalCheckpointer() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        // The worker may be mid-checkpoint on db_, so it must end before the close.
        thread_.join();
    }
    sqlite3_close(db_);
}

void WalCheckpointer::committed() {
    bool due;
    {
        std::lock_guard lock(mutex_);
        due = ++pending_ >= kCommitsPerCheckpoint;
    }
    if (due) wake_.notify_one();
}

void WalCheckpointer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || pending_ >= kCommitsPerCheckpoint; });
        if (stopping_) return;
        // Cleared before unlocking, so commits made during the checkpoint count towards the next.
        pending_ = 0;
        lock.unlock();
        // Passive: it copies what no reader still needs and never blocks the writer.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

}  // namespace engine
