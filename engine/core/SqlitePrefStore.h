#pragma once
// PrefStore over SQLite in WAL mode: one table, each set its own commit unless a
// transaction groups it. Reads come from an in-memory copy loaded at open.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/core/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefStore : public PrefStore {
public:
    // Opens (or creates) the store at `path`; ":memory:" keeps it in memory. A file
    // that is not a database, or a damaged one, is renamed aside with a timestamp (with
    // its -wal and -shm files) and replaced by an empty one, with one error line in the
    // log. A file that cannot be reached (no access, locked) is left alone and the run
    // goes on in memory, also with one error line.
    explicit SqlitePrefStore(const std::string& path);
    ~SqlitePrefStore() override;

    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0) const override;
    std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    bool hasKey(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    bool transaction(const std::function<void()>& body) override;

    // What the connection reports for the pragmas set at open, for checks and logs.
    std::string journalMode() const;
    int synchronousLevel() const;
    // The file that was moved aside at open, if any.
    const std::filesystem::path& quarantinedFile() const { return quarantined_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    enum class Opened { Ok, NotAStore, Unavailable };
    Opened open(const std::string& path);
    void close();
    void exec(const char* sql);
    void put(std::string_view key, Value value);
    std::string pragmaText(const char* sql) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::map<std::string, Value, std::less<>> cache_;
    int transactionDepth_ = 0;
    std::filesystem::path quarantined_;
};

}  // namespace engine
