/*
 * Classifies whatever the database holds under the name prefs, so that the store knows whether to
 * create, load, rebuild or reject it. The checks run from cheap to detailed and stop at the first
 * answer: the kind of object, triggers on it, its exact SQL text, and last its column names.
 * Nothing is written to the database.
 */
#include "engine/core/PrefTable.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace engine::pref_table {

namespace {

// Runs a query of text columns; false with `error` set when SQLite refused it.
bool rows(sqlite3* db, const char* sql, std::vector<std::vector<std::string>>& out, int& error) {
    sqlite3_stmt* stmt = nullptr;
    error = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (error != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        out.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    error = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return error == SQLITE_OK;
}

// Column names are case-insensitive in SQLite, so a hand-made table with KEY and Value must still
// match.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

Layout inspect(sqlite3* db) {
    Layout out;
    std::vector<std::vector<std::string>> named;
    // A failed query returns with error set and the shape still Absent, so a caller has to test
    // error before it trusts the shape.
    if (!rows(db, "SELECT type, sql FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE", named,
              out.error)) {
        return out;
    }
    if (named.empty()) return out;
    if (named[0][0] != "table") {
        out.shape = Shape::Foreign;
        out.detail = "prefs is a " + named[0][0] + ", not a table";
        return out;
    }
    std::vector<std::vector<std::string>> triggers;
    // Asked before the text comparison, because a trigger leaves the table's own SQL unchanged.
    if (!rows(db,
              "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = 'prefs' "
              "COLLATE NOCASE",
              triggers, out.error)) {
        return out;
    }
    if (!triggers.empty()) {
        out.shape = Shape::Foreign;
        out.detail = "a trigger (" + triggers[0][0] + ") acts on prefs";
        return out;
    }
    // The comparison is exact: a table with the same columns but different spacing goes on to the
    // column check and ends up Loose.
    if (named[0][1] == kCreate) {
        out.shape = Shape::Current;
        return out;
    }
    std::vector<std::vector<std::string>> columns;
    if (!rows(db, "SELECT name FROM pragma_table_info('prefs')", columns, out.error)) {
        // A virtual table of a module this build lacks cannot even be described.
        out = {Shape::Foreign, "prefs cannot be read (" + std::string(sqlite3_errmsg(db)) + ")", 0};
        return out;
    }
    std::vector<std::string> names;
    for (const auto& c : columns) names.push_back(lower(c[0]));
    std::sort(names.begin(), names.end());
    // Sorting made the column order irrelevant: (Value, Key) becomes key, value and is accepted.
    if (names == std::vector<std::string>{"key", "value"}) {
        out.shape = Shape::Loose;
        return out;
    }
    out.shape = Shape::Foreign;
    std::string list;
    for (const auto& c : columns) list += (list.empty() ? "" : ", ") + c[0];
    out.detail = "prefs has the columns (" + list + "), not (key, value)";
    return out;
}

}  // namespace engine::pref_table
