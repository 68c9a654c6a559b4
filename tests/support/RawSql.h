#pragma once
// SQL on a saved-game file through a connection of its own, the way a tool or a
// player with the sqlite3 shell reaches it: to damage a file, or to look at one.
#include <sqlite3.h>

#include <string>

namespace testing_support {

// Runs `statements`; returns "" or SQLite's error message.
inline std::string sql(const std::string& file, const std::string& statements) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
    } else {
        char* message = nullptr;
        if (sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            error = message ? message : "error";
        }
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return error;
}

// The first column of the first row of `query` as text; "" when there is none.
inline std::string sqlValue(const std::string& file, const std::string& query) {
    sqlite3* db = nullptr;
    std::string out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, query.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0)) {
        out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

}  // namespace testing_support
