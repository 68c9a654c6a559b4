#include "engine/app/PrefsDump.h"

#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

bool dumpPrefsJson(const std::filesystem::path& database, const std::filesystem::path& out, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = database.string() + ": " + (db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_close(db);
        return false;
    }
    nlohmann::json all = nlohmann::json::object();
    sqlite3_stmt* read = nullptr;
    bool ok = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &read, nullptr) == SQLITE_OK;
    while (ok && sqlite3_step(read) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        switch (sqlite3_column_type(read, 1)) {
        case SQLITE_INTEGER: all[key] = sqlite3_column_int64(read, 1); break;
        case SQLITE_FLOAT: all[key] = sqlite3_column_double(read, 1); break;
        default: all[key] = reinterpret_cast<const char*>(sqlite3_column_text(read, 1)); break;
        }
    }
    if (!ok) error = database.string() + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(read);
    sqlite3_close(db);
    if (!ok) return false;
    std::ofstream file(out);
    file << all.dump(2) << "\n";
    if (!file) {
        error = out.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace engine
