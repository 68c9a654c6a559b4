#pragma once
// What stands at the path of the saved game before SQLite opens it, and moving a file
// that cannot be used out of the way. SQLite keeps up to three files beside the
// database (its write-ahead log, the log's index and a rollback journal); they go
// wherever the database goes.
#include <filesystem>
#include <string>

namespace engine::pref_file {

inline constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

enum class Reach {
    Open,        // nothing in the way: SQLite decides what the file holds
    Unusable,    // reachable, but never a store: a directory in its place, or log files
                 // left behind by a database that is gone
    OutOfReach,  // the game may not read or write there (permissions, a missing folder)
};

struct Probe {
    Reach reach = Reach::Open;
    std::string reason;
    // When only a companion is in the way (a directory named like the log), that
    // companion: it holds no commits, so it goes aside alone and the database stays.
    std::filesystem::path companion;
};

Probe probe(const std::filesystem::path& path);

// Renames the file and its companions to PATH.corrupt-TIMESTAMP (a number is added
// when that name is taken); returns the new name of the database. When something
// cannot be moved, everything is put back and the result is empty.
std::filesystem::path moveAside(const std::filesystem::path& path);
// Renames one file to FILE.corrupt-TIMESTAMP; returns the new name, or empty.
std::filesystem::path moveAsideAlone(const std::filesystem::path& file);

}  // namespace engine::pref_file
