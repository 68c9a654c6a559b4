#pragma once
// Writes the saved game at `database` (the SQLite file of SqlitePrefStore) to `out`
// as one JSON object of keys and values. It reads the file through its own read-only
// connection, so it sees exactly what has been committed.
#include <filesystem>
#include <string>

namespace engine {

bool dumpPrefsJson(const std::filesystem::path& database, const std::filesystem::path& out, std::string& error);

}  // namespace engine
