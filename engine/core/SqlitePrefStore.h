#pragma once
// PrefStore over SQLite in WAL mode: one table, each set its own commit unless a
// transaction groups it. Reads come from an in-memory copy loaded at open.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/PrefStore.h"
#include "engine/core/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefStore : public PrefStore {
public:
    // The layout version written to the file's user_version. A file of a newer version
    // is never written: its keys are read and the run's changes stay in memory.
    static constexpr int kSchemaVersion = 1;
    // Texts longer than this are not loaded (a saved game holds names and dates).
    static constexpr int kMaxTextBytes = 1 << 20;

    // Opens (or creates) the store at `path`; ":memory:" keeps it in memory. Nothing
    // leaves the constructor as an exception:
    // - a file that is reachable but cannot be a store (not a database, damaged, a
    //   table of another shape, a directory in its place) is renamed aside with a
    //   timestamp, with its companion files, and replaced by an empty store;
    // - a file out of reach (no permission, locked by another program, a full disk) or
    //   written by a newer version is left as it is: its keys are read when they can be
    //   and the run goes on in memory;
    // - rows it cannot use (no key, no value, binary data) are skipped.
    // Each case logs one line.
    explicit SqlitePrefStore(const std::string& path);
    ~SqlitePrefStore() override;

    int getInt(std::string_view key, int fallback = 0) const override;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0) const override;
    std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    bool hasKey(std::string_view key) const override;
    std::optional<PrefType> typeOf(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setInt64(std::string_view key, std::int64_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    bool transaction(const std::function<void()>& body) override;

    // What the connection reports for the pragmas set at open, for checks and logs
    // ("" and -1 when the run is kept in memory only).
    std::string journalMode() const;
    int synchronousLevel() const;
    // False when this run's changes stay in memory (the file is out of reach or newer).
    bool keepsProgress() const { return db_ != nullptr; }
    // The name the file was moved aside to at open, if it was (its companion files
    // carry their suffixes on it).
    const std::filesystem::path& quarantinedFile() const { return quarantined_; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    enum class Opened { Ok, Unusable, OutOfReach, Newer };
    struct Outcome {
        Opened opened;
        std::string reason;
        int code = 0;  // the SQLite result code behind it, if any
    };

    void openOrRecover(const std::string& path);
    Outcome open(const std::string& path);
    Outcome prepare(const std::string& path, int version);
    Outcome failed(int code, const std::string& what) const;
    int queryInt(const char* sql, int& out) const;
    int run(const char* sql);
    int loadRows();
    int dropUnusableRows();
    int rebuildTable();
    void readWhatCan(const std::string& path);
    void close();
    void exec(const char* sql);
    void put(std::string_view key, Value value);
    void write(std::string_view key, const Value& value);
    void committed();
    void refused(const std::string& message);
    void traceBegin();
    void traceKept();
    void wrongType(std::string_view key, const char* wanted, const char* held,
                   const std::string& readAs) const;
    std::string pragmaText(const char* sql) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::unique_ptr<WalCheckpointer> checkpointer_;  // file stores only
    std::map<std::string, Value, std::less<>> cache_;
    std::vector<std::string> unusable_;  // keys of the rows left out at load
    int transactionDepth_ = 0;
    std::filesystem::path quarantined_;
    bool refusalLogged_ = false;
    mutable std::set<std::string, std::less<>> typeWarned_;
    // BAYLINE_TRACE_SAVES=1 logs every commit before it is made and once it is kept,
    // so that a harness that kills the process knows what was acknowledged.
    bool trace_ = false;
    long commits_ = 0;
    std::vector<std::string> traced_;  // what the commit being made changes
};

}  // namespace engine
