// A saved game damaged in each way a disk, a tool or a player can damage it: the game
// starts cleanly, saves, and starts again cleanly. A file that is reachable but cannot
// be a store is moved aside; one only out of reach is left as it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/SqlitePrefStore.h"
#include "game/state/Keys.h"
#include "tests/support/RawSql.h"

using namespace engine;
using testing_support::sql;
namespace fs = std::filesystem;

namespace {

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string randomBytes(std::size_t n) {
    std::mt19937 random(21);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(random());
    return out;
}

// Another process with the saved game open and locked, until it is dropped.
class LockHolder {
public:
    explicit LockHolder(const fs::path& file) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(release[1]);
            sqlite3* db = nullptr;  // the lock lives as long as this connection
            bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;",
                                   nullptr, nullptr, nullptr) == SQLITE_OK;
            char c = ok ? 'k' : 'e';
            (void)!::write(ready[1], &c, 1);
            (void)!::read(release[0], &c, 1);  // returns when the parent lets go
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char c = 0;
        locked_ = ::read(ready[0], &c, 1) == 1 && c == 'k';
        ::close(ready[0]);
    }
    ~LockHolder() { letGo(); }
    bool locked() const { return locked_; }
    void letGo() {
        if (child_ <= 0) return;
        ::close(release_);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

struct Damage {
    const char* name;
    // Damages `file`, which holds a sound save with "Coins" = 100.
    std::function<void(const fs::path& file)> apply;
    int coinsAtStart;  // what the first start reads
    bool movedAside;
    bool keepsProgress;        // whether the first start's set reaches the file
    int linesAtStart;          // log lines while the first start opens the store
    bool withoutRoot = false;  // root reads and writes a read-only file
};

std::unique_ptr<LockHolder> lockHolder;

const Damage kDamages[] = {
    {"Truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, 0, true,
     true, 1},
    {"ZeroLength", [](const fs::path& f) { fs::resize_file(f, 0); }, 0, false, true, 0},
    {"RandomBytes", [](const fs::path& f) { writeBytes(f, randomBytes(8192)); }, 0, true, true, 1},
    {"NotADatabase", [](const fs::path& f) { writeBytes(f, "Coins=100\n"); }, 0, true, true, 1},
    {"OtherColumns",
     [](const fs::path& f) { sql(f, "DROP TABLE prefs; CREATE TABLE prefs(name, score, extra)"); },
     0, true, true, 1},
    {"PrefsIsAView",
     [](const fs::path& f) {
         sql(f, "DROP TABLE prefs; CREATE VIEW prefs AS SELECT 1 AS key, 2 AS value");
     },
     0, true, true, 1},
    {"TriggerRefusesWrites",
     [](const fs::path& f) {
         sql(f,
             "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
     },
     0, true, true, 1},
    {"NullKeysInAHandMadeTable",
     [](const fs::path& f) {
         sql(f,
             "DROP TABLE prefs; CREATE TABLE prefs(key, value); "
             "INSERT INTO prefs VALUES(NULL, 1), ('Coins', 100), (7, 7), ('Blob', x'00ff'), "
             "('Nothing', NULL)");
     },
     100, false, true, 1},
    {"DirectoryInPlace",
     [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
     },
     0, true, true, 1},
    // Only the directory goes aside: it can hold no commits, and the database is sound.
    {"LogIsADirectory", [](const fs::path& f) { fs::create_directory(f.string() + "-wal"); }, 100,
     true, true, 1},
    {"HugeValues",
     [](const fs::path& f) {
         sql(f,
             "INSERT OR REPLACE INTO prefs VALUES('Coins', 9223372036854775807), ('SelectedCar', "
             "-9223372036854775808), ('MasterVolume', 1e308), ('name', zeroblob(2000000) || 'x'), "
             "('PlayDateOld', printf('%.*c', 2000000, 'x'))");
     },
     2147483647, false, true, 1},
    {"JournalLeftBehind",
     [](const fs::path& f) { writeBytes(f.string() + "-journal", randomBytes(4096)); }, 100, false,
     true, 0},
    {"LogLeftBehindWithoutItsFile",
     [](const fs::path& f) {
         fs::remove(f);
         writeBytes(f.string() + "-wal", randomBytes(4096));
     },
     0, true, true, 1},
    {"ReadOnly",
     [](const fs::path& f) {
         fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     100, false, false, 1, true},
    {"LockedByAnotherProcess",
     [](const fs::path& f) {
         lockHolder = std::make_unique<LockHolder>(f);
         ASSERT_TRUE(lockHolder->locked());
     },
     0, false, false, 1},
};

class DamagedSaveTest : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("bayline-damaged-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Log::clearSinks();
        log_ = static_cast<CaptureSink*>(&Log::addSink(std::make_unique<CaptureSink>()));
    }
    void TearDown() override {
        lockHolder.reset();
        Log::clearSinks();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Lifts what only kept the file out of reach (permissions, another's lock).
    void lift() {
        lockHolder.reset();
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add);
    }
    fs::path file() const { return dir_ / "prefs.db"; }
    fs::path dir_;
    CaptureSink* log_ = nullptr;
};

// The first start of a file out of reach, in a child process that can drop root's
// rights; the exit status says which check failed.
int firstStart(const fs::path& file, const Damage& d) {
    pid_t child = ::fork();
    if (child == 0) {
        if (d.withoutRoot && ::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(10);
        Log::clearSinks();
        auto& lines = static_cast<CaptureSink&>(Log::addSink(std::make_unique<CaptureSink>()));
        SqlitePrefStore store(file.string());
        if (static_cast<int>(lines.lines.size()) != d.linesAtStart) ::_exit(11);
        if (store.getInt(keys::Coins) != d.coinsAtStart) ::_exit(12);
        if (store.quarantinedFile().empty() == d.movedAside) ::_exit(13);
        if (store.keepsProgress() != d.keepsProgress) ::_exit(14);
        store.setInt(keys::Coins, 7);
        ::_exit(store.getInt(keys::Coins) == 7 ? 0 : 15);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_P(DamagedSaveTest, StartsCleanlySavesAndStartsAgainCleanly) {
    const Damage& d = GetParam();
    {
        SqlitePrefStore good(file().string());
        good.setInt(keys::Coins, 100);
    }
    d.apply(file());
    if (d.keepsProgress) {
        SqlitePrefStore store(file().string());
        EXPECT_EQ(static_cast<int>(log_->lines.size()), d.linesAtStart)
            << testing::PrintToString(log_->texts());
        EXPECT_EQ(store.getInt(keys::Coins), d.coinsAtStart);
        EXPECT_EQ(!store.quarantinedFile().empty(), d.movedAside);
        const std::string aside = store.quarantinedFile().string();
        EXPECT_EQ(fs::exists(aside) || fs::exists(aside + "-wal"), d.movedAside)
            << "the damaged file is kept aside";
        EXPECT_TRUE(store.keepsProgress());
        store.setInt(keys::Coins, 7);
    } else {
        EXPECT_EQ(firstStart(file(), d), 0) << "see the exit codes of firstStart";
    }
    lift();
    log_->clear();
    {
        SqlitePrefStore again(file().string());
        EXPECT_EQ(again.getInt(keys::Coins), d.keepsProgress ? 7 : 100);
        again.setInt(keys::Coins, 8);
    }
    SqlitePrefStore third(file().string());
    EXPECT_EQ(third.getInt(keys::Coins), 8);
    EXPECT_EQ(log_->texts(), std::vector<std::string>{}) << "later starts are clean";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSaveTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
