#pragma once
// The layout of the saved game's one table, `prefs`, in an open SQLite database.
#include <string>

struct sqlite3;

namespace engine::pref_table {

// As this store creates it; the key may be no NULL and appears once.
inline constexpr const char* kCreate =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

enum class Shape {
    Absent,
    Current,  // as kCreate makes it
    Loose,    // the columns key and value, but other types or constraints (made by
              // hand or by a tool): its usable rows are copied into a current table
    Foreign,  // anything else named prefs: a view, other columns, a trigger on it
};

struct Layout {
    Shape shape = Shape::Absent;
    std::string detail;  // what makes it foreign
    int error = 0;       // an SQLite result code when the schema could not be read
};

Layout inspect(sqlite3* db);

}  // namespace engine::pref_table
