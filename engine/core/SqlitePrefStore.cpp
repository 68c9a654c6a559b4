#include "engine/core/SqlitePrefStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A write the database refused; inside a transaction it rolls the whole group back.
struct StoreFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool renameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) return true;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(const std::string& path) {
    Opened opened = open(path);
    if (opened == Opened::Ok) return;
    std::string reason = db_ ? sqlite3_errmsg(db_) : "cannot open the file";
    close();
    if (opened == Opened::NotAStore && path != ":memory:") {
        // The log and index files go aside with it, first: they may hold its newest
        // commits, and one left behind must not meet the fresh store. If the file itself
        // cannot follow, they come back and everything stays as it was.
        const std::string aside = path + ".corrupt-" + timestamp();
        const char* const companions[] = {"-wal", "-shm"};
        bool moved = true;
        for (const char* suffix : companions) moved = moved && renameIfPresent(path + suffix, aside + suffix);
        moved = moved && renameIfPresent(path, aside);
        if (moved) {
            quarantined_ = aside;
            Log::error("saved game at " + path + " is unreadable (" + reason + "); moved it to " + aside +
                       " and started a new one");
            if (open(path) == Opened::Ok) return;
            close();
        } else {
            for (const char* suffix : companions) renameIfPresent(aside + suffix, path + suffix);
            reason += "; it could not be moved aside";
        }
    }
    // A file that is only out of reach (no access, locked, no space) is left as it is.
    Log::error("cannot open saved game at " + path + " (" + reason +
               "); progress of this run will not be kept");
    if (open(":memory:") != Opened::Ok) throw std::runtime_error("sqlite cannot open an in-memory database");
}

SqlitePrefStore::~SqlitePrefStore() { close(); }

SqlitePrefStore::Opened SqlitePrefStore::open(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return Opened::Unavailable;
    }
    // Only a file that is not a database, or a damaged one, counts as unreadable.
    auto failed = [this] {
        int code = sqlite3_errcode(db_);
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Opened::NotAStore : Opened::Unavailable;
    };
    sqlite3_busy_timeout(db_, 2000);
    // WAL keeps each commit a short append; synchronous=FULL syncs the log on every
    // commit so that a set survives a power cut as well as a killed process.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    std::string check = pragmaText("PRAGMA quick_check");
    if (check.empty()) return failed();
    if (check != "ok") return Opened::NotAStore;

    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &read, nullptr) != SQLITE_OK) {
        return failed();
    }
    int rc;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
        switch (sqlite3_column_type(read, 1)) {
            case SQLITE_INTEGER:
                cache_[key] = static_cast<std::int32_t>(sqlite3_column_int64(read, 1));
                break;
            case SQLITE_FLOAT:
                cache_[key] = static_cast<float>(sqlite3_column_double(read, 1));
                break;
            case SQLITE_TEXT:
                cache_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(read, 1)));
                break;
            default: break;
        }
    }
    sqlite3_finalize(read);
    if (rc != SQLITE_DONE) return failed();
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &upsert_,
                           nullptr) != SQLITE_OK)
        return failed();
    return Opened::Ok;
}

void SqlitePrefStore::close() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    cache_.clear();
}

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

std::string SqlitePrefStore::journalMode() const { return pragmaText("PRAGMA journal_mode"); }

int SqlitePrefStore::synchronousLevel() const {
    std::string s = pragmaText("PRAGMA synchronous");
    return s.empty() ? -1 : std::stoi(s);
}

void SqlitePrefStore::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string message = err ? err : "unknown error";
        sqlite3_free(err);
        throw StoreFailure(message);
    }
}

int SqlitePrefStore::getInt(std::string_view key, int fallback) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return fallback;
    auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : fallback;
}

float SqlitePrefStore::getFloat(std::string_view key, float fallback) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string SqlitePrefStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::string(fallback);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

bool SqlitePrefStore::hasKey(std::string_view key) const { return cache_.contains(key); }

std::vector<std::string> SqlitePrefStore::keys() const {
    std::vector<std::string> out;
    out.reserve(cache_.size());
    for (const auto& [key, _] : cache_) out.push_back(key);
    return out;
}

void SqlitePrefStore::setInt(std::string_view key, std::int32_t value) { put(key, value); }
void SqlitePrefStore::setFloat(std::string_view key, float value) { put(key, value); }
void SqlitePrefStore::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

void SqlitePrefStore::put(std::string_view key, Value value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                sqlite3_bind_int(upsert_, 2, v);
            } else if constexpr (std::is_same_v<T, float>) {
                sqlite3_bind_double(upsert_, 2, v);
            } else {
                sqlite3_bind_text(upsert_, 2, v.data(), static_cast<int>(v.size()),
                                  SQLITE_TRANSIENT);
            }
        },
        value);
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE) {
        std::string message = "saving \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(db_);
        if (transactionDepth_ > 0) throw StoreFailure(message);
        Log::error(message);
    }
    cache_.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePrefStore::deleteAll() {
    try {
        exec("DELETE FROM prefs");
    } catch (const StoreFailure& e) {
        if (transactionDepth_ > 0) throw;
        Log::error(std::string("clearing the saved game failed: ") + e.what());
    }
    cache_.clear();
}

bool SqlitePrefStore::transaction(const std::function<void()>& body) {
    if (transactionDepth_ > 0) {
        body();
        return true;
    }
    auto before = cache_;
    auto rollBack = [&] {
        transactionDepth_ = 0;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        cache_ = std::move(before);
    };
    try {
        exec("BEGIN IMMEDIATE");
        ++transactionDepth_;
        body();
        --transactionDepth_;
        exec("COMMIT");
        return true;
    } catch (const StoreFailure& e) {
        rollBack();
        Log::error(std::string("the saved game refused a change, nothing of it was kept: ") + e.what());
        return false;
    } catch (...) {
        rollBack();
        throw;
    }
}

}  // namespace engine
