/*
 * Keeps the saved game in an SQLite table with a full copy in cache_. Reads are answered from the
 * cache alone; a set goes to the database first and then to the cache. The constructor opens the
 * file, moves an unusable one aside and starts anew, or falls back to a run held only in memory,
 * which is what a null db_ means. Outside a transaction each set is its own commit; inside one, a
 * refused write throws StoreFailure up to transaction, which restores both the database and the
 * cache.
 */
#include "engine/core/SqlitePrefStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PrefFile.h"
#include "engine/core/PrefTable.h"

namespace engine {

namespace {

using StoredValue = std::variant<std::int64_t, double, std::string>;

// A write the database refused; inside a transaction it rolls the whole group back.
struct StoreFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Tracing is on only for the exact value 1; an unset variable or any other text leaves it off.
bool traceRequested() {
    const char* v = std::getenv("BAYLINE_TRACE_SAVES");
    return v && std::string_view(v) == "1";
}

// Result codes that leave the file as it is: it may be sound, only out of reach now.
bool outOfReach(int code) {
    // The low byte is the primary result code; extended codes add detail above it. For example
    // 266, a failed read, masks to 10, which is SQLITE_IOERR. Codes not listed, such as
    // corruption, make the file count as unusable, and it is then moved aside.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

bool locked(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// A key as log lines show it: quoted, and cut short when a hand-edited file made it long.
std::string shown(std::string_view key) {
    constexpr std::size_t kMost = 40;
    // A key of 41 bytes shows its first 40 followed by three dots; one of exactly 40 is shown
    // whole.
    return "\"" + std::string(key.substr(0, kMost)) + (key.size() > kMost ? "...\"" : "\"");
}

std::string quotedText(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string describe(const StoredValue& v) {
    if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        char buf[32];
        // Nine significant digits are enough to tell any two floats apart.
        std::snprintf(buf, sizeof buf, "%.9g", *d);
        return buf;
    }
    return quotedText(std::get<std::string>(v));
}

const char* kindOf(const StoredValue& v) {
    if (std::holds_alternative<std::int64_t>(v)) return "a whole number";
    if (std::holds_alternative<double>(v)) return "a decimal number";
    return "a text";
}

}  // namespace

// A failure that throws while opening does not reach the caller: the store is left closed and
// empty, and sets then live in memory only.
SqlitePrefStore::SqlitePrefStore(const std::string& path) : trace_(traceRequested()) {
    try {
        openOrRecover(path);
    } catch (const std::exception& e) {
        close();
        cache_.clear();
        Log::error("cannot open saved game at " + path + " (" + e.what() +
                   "); progress of this run will not be kept");
    }
}

SqlitePrefStore::~SqlitePrefStore() { close(); }

void SqlitePrefStore::openOrRecover(const std::string& path) {
    // An in-memory database has no path to probe and no companions to move.
    if (path != ":memory:") {
        const pref_file::Probe probe = pref_file::probe(path);
        if (!probe.companion.empty()) {
            const std::filesystem::path aside = pref_file::moveAsideAlone(probe.companion);
            if (!aside.empty()) {
                // Only the companion was moved, so the open below still finds the database in its
                // place.
                quarantined_ = aside;
                Log::error("saved game at " + path + ": " + probe.reason + "; moved it to " +
                           aside.string() + " and kept the saved game");
            }
        }
    }
    Outcome out = open(path);
    if (out.opened == Opened::Ok) return;
    // The cache is deliberately not cleared here: for a newer layout, open may have loaded rows
    // that stay readable during this run.
    close();
    if (out.opened == Opened::Newer) {
        Log::error("saved game at " + path + " has " + out.reason +
                   "; it is left as it is and progress of this run will not be kept");
        return;
    }
    if (out.opened == Opened::Unusable) {
        // Rows may have been loaded before the failure showed up, and they must not leak into the
        // new saved game.
        cache_.clear();
        const std::filesystem::path aside = pref_file::moveAside(path);
        if (aside.empty()) {
            Log::error("cannot open saved game at " + path + " (" + out.reason +
                       "; it could not be moved aside); progress of this run will not be kept");
            return;
        }
        quarantined_ = aside;
        Log::error("saved game at " + path + " is unusable (" + out.reason + "); moved it to " +
                   aside.string() + " and started a new one");
        // The path is free now, so this open creates an empty database. It is tried once; a second
        // failure of whatever kind ends in a run held in memory.
        out = open(path);
        if (out.opened == Opened::Ok) return;
        close();
        cache_.clear();
        Log::error("cannot make a new saved game at " + path + " (" + out.reason +
                   "); progress of this run will not be kept");
        return;
    }
    // Out of reach: the file is left alone, but what it holds is still shown.
    cache_.clear();
    // A busy or locked file is held by another connection, so it is not read and the run starts
    // empty. For the other causes, such as missing write permission, reading may still work.
    if (!locked(out.code)) readWhatCan(path);
    Log::error((cache_.empty() ? "cannot open saved game at " + path + " (" + out.reason + ")"
                               : "cannot write the saved game at " + path + " (" + out.reason +
                                     "); its progress was read") +
               "; progress of this run will not be kept");
}

SqlitePrefStore::Outcome SqlitePrefStore::open(const std::string& path) {
    // openOrRecover can call this twice, and the second attempt must not start with rows from the
    // first.
    cache_.clear();
    if (path != ":memory:") {
        pref_file::Probe probe = pref_file::probe(path);
        if (probe.reach == pref_file::Reach::Unusable) return {Opened::Unusable, probe.reason};
        if (probe.reach == pref_file::Reach::OutOfReach) return {Opened::OutOfReach, probe.reason};
    }
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails; failed takes its message from
    // it, and the caller's close releases it.
    if (rc != SQLITE_OK) return failed(rc, "cannot open the file");
    // Another connection's lock is waited out for up to two seconds before a statement reports
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    // The version is read before anything is written: a newer file is never changed.
    int version = 0;
    // SQLite opens lazily, so this is the first real read, and a file that is no database is found
    // out here.
    if ((rc = queryInt("PRAGMA user_version", version)) != SQLITE_OK)
        return failed(rc, "cannot read it");
    if (version > kSchemaVersion) {
        auto layout = pref_table::inspect(db_);
        if (layout.shape == pref_table::Shape::Current || layout.shape == pref_table::Shape::Loose)
            loadRows();
        return {Opened::Newer, "layout " + std::to_string(version) +
                                   ", newer than this build knows (" +
                                   std::to_string(kSchemaVersion) + ")"};
    }
    // From here on the file may be changed, which is allowed because its version is known not to
    // be newer.
    return prepare(path, version);
}

// Brings an opened database to the state sets rely on: log mode, integrity, table layout, version,
// then the prepared statement. A failure returns with db_ still open, and the caller closes it.
SqlitePrefStore::Outcome SqlitePrefStore::prepare(const std::string& path, int version) {
    // WAL with synchronous=NORMAL: a commit is one append to the log, handed to the
    // system before the set returns, so it survives a killed process; only the
    // checkpoints that copy the log into the database sync the disk. A power cut can
    // lose the commits since the last checkpoint, never the file.
    int rc = run("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    if (rc != SQLITE_OK) return failed(rc, "cannot set it up");
    // The full check, not the quick one: it also finds keys out of order, with which a
    // set would add a second row instead of replacing the first. A saved game is a
    // few pages; the check costs well under a millisecond.
    std::string check = pragmaText("PRAGMA integrity_check(1)");
    // Even a sound database answers with the text ok, so an empty result means the check itself
    // could not run.
    if (check.empty()) return failed(sqlite3_errcode(db_), "cannot check it");
    if (check != "ok") return {Opened::Unusable, "damaged: " + check.substr(0, check.find('\n'))};
    pref_table::Layout layout = pref_table::inspect(db_);
    // Tested before the shape, because a failed inspection still says Absent and would lead to
    // creating a table.
    if (layout.error != SQLITE_OK) return failed(layout.error, "cannot read its tables");
    switch (layout.shape) {
        case pref_table::Shape::Foreign:
            return {Opened::Unusable, layout.detail};
        case pref_table::Shape::Absent:
            rc = run(pref_table::kCreate);
            break;
        case pref_table::Shape::Current:
            // Loading comes first, since it collects the keys that dropUnusableRows deletes.
            rc = loadRows();
            if (rc == SQLITE_OK) rc = dropUnusableRows();
            break;
        case pref_table::Shape::Loose:
            rc = loadRows();
            if (rc == SQLITE_OK) rc = rebuildTable();
            break;
    }
    if (rc != SQLITE_OK) return failed(rc, "cannot read its keys");
    // Written only after the table has its current form, so a start cut short earlier goes through
    // the same steps again.
    if (version < kSchemaVersion) {
        const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
        if ((rc = run(setVersion.c_str())) != SQLITE_OK) return failed(rc, "cannot write to it");
    }
    // Replacing depends on the table's primary key: a second set of a key overwrites its row. The
    // statement is prepared last, when the table is final.
    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                            &upsert_, nullptr);
    if (rc != SQLITE_OK) return failed(rc, "cannot write to it");
    if (path != ":memory:") {
        checkpointer_ = std::make_unique<WalCheckpointer>(path);
        // SQLite's own checkpoints are switched off only when the checkpointer really runs;
        // otherwise nothing would keep the log from growing.
        if (checkpointer_->running()) run("PRAGMA wal_autocheckpoint=0");
    }
    return {Opened::Ok, ""};
}

SqlitePrefStore::Outcome SqlitePrefStore::failed(int code, const std::string& what) const {
    // The connection's message is more specific; the general text for the code serves when there
    // is no handle at all.
    std::string reason = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    return {outOfReach(code) ? Opened::OutOfReach : Opened::Unusable, reason, code};
}

// Copies the usable rows into cache_, notes the keys of unusable ones in unusable_ and sums up the
// skipped rows in a single warning. On an error the rows read so far remain in the cache, so a
// caller has to check the result.
int SqlitePrefStore::loadRows() {
    sqlite3_stmt* read = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &read, nullptr);
    if (rc != SQLITE_OK) return rc;
    int skipped = 0;
    std::string examples;
    unusable_.clear();
    auto skip = [&](const std::string& why) {
        // All skipped rows are counted but only three are described: five of them give three
        // reasons and a closing ellipsis.
        if (++skipped <= 3) examples += (examples.empty() ? "" : "; ") + why;
    };
    // A column's type is asked before its text, which would convert it.
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        const unsigned char* keyText =
            sqlite3_column_type(read, 0) == SQLITE_TEXT ? sqlite3_column_text(read, 0) : nullptr;
        // A loose table may hold NULL or numeric keys, which have no place among text keys.
        if (!keyText) {
            skip("a row without a text key");
            continue;
        }
        // Built from the byte count, so a key containing a zero byte is not cut short.
        std::string key(reinterpret_cast<const char*>(keyText),
                        static_cast<std::size_t>(sqlite3_column_bytes(read, 0)));
        // This test has to agree with the switch below: a key listed as unusable is deleted from a
        // current table, so a type accepted there but not here would lose its row.
        const bool usable = sqlite3_column_type(read, 1) == SQLITE_INTEGER ||
                            sqlite3_column_type(read, 1) == SQLITE_FLOAT ||
                            (sqlite3_column_type(read, 1) == SQLITE_TEXT &&
                             sqlite3_column_bytes(read, 1) <= kMaxTextBytes);
        if (!usable) unusable_.push_back(key);
        switch (sqlite3_column_type(read, 1)) {
            case SQLITE_INTEGER:
                // A loose table may repeat a key; the last usable row read wins, which leaves one
                // value per key for the rebuild.
                cache_[key] = static_cast<std::int64_t>(sqlite3_column_int64(read, 1));
                break;
            case SQLITE_FLOAT:
                cache_[key] = sqlite3_column_double(read, 1);
                break;
            case SQLITE_TEXT: {
                const unsigned char* text = sqlite3_column_text(read, 1);
                const int bytes = sqlite3_column_bytes(read, 1);
                if (!text || bytes > kMaxTextBytes) {
                    skip(shown(key) + " holds a text of " + std::to_string(bytes) + " bytes");
                } else {
                    cache_[key] = std::string(reinterpret_cast<const char*>(text),
                                              static_cast<std::size_t>(bytes));
                }
                break;
            }
            case SQLITE_NULL:
                skip(shown(key) + " holds no value");
                break;
            default:
                skip(shown(key) + " holds binary data");
                break;
        }
    }
    sqlite3_finalize(read);
    if (skipped > 0) {
        Log::warning("saved game: left out " + std::to_string(skipped) +
                     (skipped == 1 ? " row" : " rows") + " it cannot use (" + examples +
                     (skipped > 3 ? "; ..." : "") + ")");
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Rows left out at load are deleted, so that the next start does not meet them again.
int SqlitePrefStore::dropUnusableRows() {
    sqlite3_stmt* drop = nullptr;
    int rc = unusable_.empty()
                 ? SQLITE_OK
                 : sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &drop, nullptr);
    for (const std::string& key : unusable_) {
        if (rc != SQLITE_OK) break;
        sqlite3_bind_text(drop, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // Each delete commits by itself, so after a failure the earlier ones stay done and the
        // remaining keys are met again at the next start.
        rc = sqlite3_step(drop) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
        // A statement must be reset before new values can be bound to it.
        sqlite3_reset(drop);
    }
    sqlite3_finalize(drop);
    unusable_.clear();
    return rc;
}

// A loose table becomes a current one holding the rows that were loaded, in one commit.
int SqlitePrefStore::rebuildTable() {
    try {
        exec("BEGIN IMMEDIATE");
        // Renaming frees the name for the new table while the old rows stay in the database until
        // the copy is complete.
        exec("ALTER TABLE prefs RENAME TO prefs_loose");
        exec(pref_table::kCreate);
        // The upsert_ member is borrowed here because write binds to it. A plain insert is enough,
        // since the cache holds each key once.
        int rc = sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2)", -1,
                                    &upsert_, nullptr);
        if (rc != SQLITE_OK) throw StoreFailure(sqlite3_errmsg(db_));
        for (const auto& [key, value] : cache_) write(key, value);
        sqlite3_finalize(upsert_);
        // Left null again, because prepare puts its own statement there next.
        upsert_ = nullptr;
        exec("DROP TABLE prefs_loose");
        exec("COMMIT");
        return SQLITE_OK;
    } catch (const StoreFailure&) {
        // Read before the finalize and the rollback, either of which can replace the connection's
        // last error code.
        int rc = sqlite3_errcode(db_);
        sqlite3_finalize(upsert_);
        upsert_ = nullptr;
        // Undoes the rename as well, so the loose table is back under its old name with its rows.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // The caller takes SQLITE_OK for success, so a failure without a code of its own becomes a
        // general error.
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }
}

// Fills the cache from a file that could not be opened for writing. Whatever the outcome, db_ is
// null afterwards, so later sets reach only memory.
void SqlitePrefStore::readWhatCan(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || ::access(path.c_str(), R_OK) != 0) return;
    auto load = [this](const std::string& name, int flags) {
        bool done = false;
        if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) == SQLITE_OK) {
            auto layout = pref_table::inspect(db_);
            done = (layout.shape == pref_table::Shape::Current ||
                    layout.shape == pref_table::Shape::Loose) &&
                   loadRows() == SQLITE_OK;
        }
        close();
        // A read that broke off is discarded whole, so the player never sees half of a saved game
        // as if it were complete.
        if (!done) cache_.clear();
        return done;
    };
    if (load(path, SQLITE_OPEN_READONLY)) return;
    // A WAL file needs its log index beside it, which a folder we may not write cannot
    // take; with no log left (the last run closed cleanly) the file alone holds
    // everything, and nobody can be writing it.
    if (!std::filesystem::exists(path + "-wal", ec)) {
        // The immutable flag makes SQLite skip locking and the log index, so it needs to create
        // nothing in the folder.
        char* uri = sqlite3_mprintf("file:%s?immutable=1", path.c_str());
        if (uri) load(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        sqlite3_free(uri);
    }
}

void SqlitePrefStore::close() {
    checkpointer_.reset();  // first, so that this connection is the last and cleans the log up
    // Statements are finalized before the connection, because sqlite3_close refuses while one is
    // open. Null members are skipped, so calling this twice does no harm.
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

int SqlitePrefStore::queryInt(const char* sql, int& out) const {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        // A query without a row leaves out untouched and returns SQLITE_DONE, which callers
        // comparing with SQLITE_OK treat as a failure.
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            out = sqlite3_column_int(stmt, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

int SqlitePrefStore::run(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

// Gives the first column of the first row as text; an empty string stands for a failed statement,
// no row or NULL.
std::string SqlitePrefStore::pragmaText(const char* sql) const {
    sqlite3_stmt* stmt = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0)) {
        out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return out;
}

std::string SqlitePrefStore::journalMode() const {
    return db_ ? pragmaText("PRAGMA journal_mode") : "";
}

int SqlitePrefStore::synchronousLevel() const {
    std::string s = db_ ? pragmaText("PRAGMA synchronous") : "";
    return s.empty() ? -1 : std::atoi(s.c_str());
}

// The throwing counterpart of run, for steps where a failure must abandon the whole group.
void SqlitePrefStore::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string message = err ? err : "unknown error";
        // SQLite allocated the message, so it is copied and freed before the throw leaves this
        // function.
        sqlite3_free(err);
        throw StoreFailure(message);
    }
}

void SqlitePrefStore::wrongType(std::string_view key, const char* wanted, const char* held,
                                const std::string& readAs) const {
    // The set is shared with the range warning in getInt and keyed by name only, so a key gets one
    // warning of either sort until it is set again.
    if (typeWarned_.contains(key)) return;
    typeWarned_.emplace(key);
    Log::warning("saved game: " + shown(key) + " holds " + held + " where " + wanted +
                 " belongs; read as " + readAs);
}

std::int64_t SqlitePrefStore::getInt64(std::string_view key, std::int64_t fallback) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return fallback;
    if (auto* v = std::get_if<std::int64_t>(&it->second)) return *v;
    wrongType(key, "a whole number", kindOf(it->second), std::to_string(fallback));
    return fallback;
}

int SqlitePrefStore::getInt(std::string_view key, int fallback) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return fallback;
    auto* v = std::get_if<std::int64_t>(&it->second);
    if (!v) {
        wrongType(key, "a whole number", kindOf(it->second), std::to_string(fallback));
        return fallback;
    }
    // Compared as 64 bits before the cast: 3000000000 reads as 2147483647 instead of wrapping to a
    // negative number.
    if (*v >= INT_MIN && *v <= INT_MAX) return static_cast<int>(*v);
    const int clamped = *v < 0 ? INT_MIN : INT_MAX;
    if (!typeWarned_.contains(key)) {
        typeWarned_.emplace(key);
        Log::warning("saved game: " + shown(key) + " holds " + std::to_string(*v) +
                     ", beyond a 32-bit number; read as " + std::to_string(clamped));
    }
    return clamped;
}

float SqlitePrefStore::getFloat(std::string_view key, float fallback) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return fallback;
    if (auto* i = std::get_if<std::int64_t>(&it->second)) return static_cast<float>(*i);
    auto* d = std::get_if<double>(&it->second);
    // Stored decimals are doubles, so one like 1e39 has no finite float and gives the fallback
    // with a warning.
    if (d && std::isfinite(*d) && std::abs(*d) <= FLT_MAX) return static_cast<float>(*d);
    wrongType(key, "a number", d ? "a number beyond a float" : kindOf(it->second),
              describe(double(fallback)));
    return fallback;
}

std::string SqlitePrefStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    wrongType(key, "a text", kindOf(it->second), quotedText(fallback));
    return std::string(fallback);
}

bool SqlitePrefStore::hasKey(std::string_view key) const { return cache_.contains(key); }

std::optional<PrefType> SqlitePrefStore::typeOf(std::string_view key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    if (std::holds_alternative<std::int64_t>(it->second)) return PrefType::Int;
    if (std::holds_alternative<double>(it->second)) return PrefType::Float;
    return PrefType::String;
}

std::vector<std::string> SqlitePrefStore::keys() const {
    std::vector<std::string> out;
    out.reserve(cache_.size());
    for (const auto& [key, _] : cache_) out.push_back(key);
    return out;
}

void SqlitePrefStore::setInt(std::string_view key, std::int32_t value) {
    put(key, std::int64_t{value});
}
void SqlitePrefStore::setInt64(std::string_view key, std::int64_t value) {
    put(key, value);
}
void SqlitePrefStore::setFloat(std::string_view key, float value) {
    // Widening a float to a double is exact, so getFloat returns the same float that was set.
    put(key, double{value});
}
void SqlitePrefStore::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

// Runs the prepared upsert_ for one pair and throws StoreFailure when it is refused. It neither
// begins nor commits anything: outside a transaction SQLite commits the statement by itself.
void SqlitePrefStore::write(std::string_view key, const Value& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(upsert_, 2, *i);
    } else if (auto* d = std::get_if<double>(&value)) {
        sqlite3_bind_double(upsert_, 2, *d);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    // The code is kept because the statement is reset and unbound before it is judged, leaving it
    // ready for the next write even after a failure.
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE)
        throw StoreFailure("saving " + shown(key) + " failed: " + sqlite3_errmsg(db_));
}

void SqlitePrefStore::put(std::string_view key, Value value) {
    // The new value may have another type or size, so a later mismatch deserves a fresh warning.
    if (auto warned = typeWarned_.find(key); warned != typeWarned_.end()) typeWarned_.erase(warned);
    if (db_ && transactionDepth_ > 0) {
        // When this throws, the cache line below is not reached, and transaction restores the
        // values from before the group.
        write(key, value);  // a failure rolls the whole transaction back
        if (trace_) traced_.push_back(std::string(key) + " = " + describe(value));
    } else if (db_) {
        if (trace_) traced_ = {std::string(key) + " = " + describe(value)};
        try {
            // Logged before the write and confirmed after it, so a trace entry without its kept
            // line shows a commit that did not finish.
            traceBegin();
            write(key, value);
            committed();
        } catch (const StoreFailure& e) {
            traced_.clear();
            refused(std::string("the saved game refused a change: ") + e.what() +
                    "; the run goes on");
        }
    }
    // Reached after a refused single write too: the game goes on with the new value in memory,
    // although the file lacks it.
    cache_.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePrefStore::deleteAll() {
    if (db_ && transactionDepth_ > 0) {
        // A refusal throws to the enclosing transaction, so the cache is not cleared and the old
        // keys return with the rest of the group.
        exec("DELETE FROM prefs");
        if (trace_) traced_.push_back("every key cleared");
    } else if (db_) {
        if (trace_) traced_ = {"every key cleared"};
        try {
            traceBegin();
            exec("DELETE FROM prefs");
            committed();
        } catch (const StoreFailure& e) {
            traced_.clear();
            refused(std::string("the saved game refused to clear its keys: ") + e.what());
        }
    }
    cache_.clear();
}

bool SqlitePrefStore::transaction(const std::function<void()>& body) {
    // For a nested call, true says only that the body ran; whether its sets are kept is decided by
    // the outer commit.
    if (transactionDepth_ > 0) {
        body();
        return true;
    }
    // A full copy of the cache, since sets change it while the body runs and SQLite can undo only
    // its own side.
    auto before = cache_;
    traced_.clear();
    auto rollBack = [&] {
        // Set to zero outright: an exception from the body skips the decrement, while a refused
        // BEGIN comes before the increment.
        transactionDepth_ = 0;
        // The result is ignored, because after some errors SQLite has already rolled back and
        // there is nothing left to undo.
        if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        cache_ = std::move(before);
        traced_.clear();
    };
    try {
        // The write lock is taken before the body runs, so a database held by someone else refuses
        // here and the body is not run at all.
        if (db_) exec("BEGIN IMMEDIATE");
        ++transactionDepth_;
        body();
        --transactionDepth_;
        if (db_) {
            traceBegin();
            // A refused commit throws like a refused write, so the group is undone and the caller
            // gets false.
            exec("COMMIT");
            committed();
        }
        return true;
    } catch (const StoreFailure& e) {
        rollBack();
        refused(std::string("the saved game refused a change, nothing of it was kept: ") +
                e.what());
        return false;
    } catch (...) {
        rollBack();
        throw;
    }
}

void SqlitePrefStore::committed() {
    // Told only after a commit has succeeded, when the log has something new to copy; there is no
    // checkpointer for an in-memory database.
    if (checkpointer_) checkpointer_->committed();
    traceKept();
}

void SqlitePrefStore::refused(const std::string& message) {
    // A full disk would refuse one set after another, so only the first refusal in the life of
    // this store is logged.
    if (refusalLogged_) return;
    refusalLogged_ = true;
    Log::error(message + " (later refusals in this run are not logged)");
}

void SqlitePrefStore::traceBegin() {
    if (!trace_ || traced_.empty()) return;
    // One number per commit, not per change: two sets in a transaction after commit 4 are both
    // logged as commit 5. A commit without changes takes no number.
    ++commits_;
    for (const std::string& change : traced_)
        Log::debug("saved game: commit " + std::to_string(commits_) + ": " + change);
}

void SqlitePrefStore::traceKept() {
    if (!trace_ || traced_.empty()) return;
    Log::debug("saved game: commit " + std::to_string(commits_) + " kept");
    traced_.clear();
}

}  // namespace engine
