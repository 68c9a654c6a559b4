// The saved-game store: types, defaults, keys, transactions, durability, corruption.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <sqlite3.h>

#include "engine/core/SqlitePrefStore.h"
#include "game/state/Keys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RawSql.h"

using namespace engine;
using testing_support::sql;
using testing_support::sqlValue;
namespace fs = std::filesystem;

namespace {

// Runs SqlitePrefStore against a real database file and checks what survives a reopen, a killed
// process, a damaged file and refused writes. The fixture gives a test its own directory; many
// tests write through one store, then open another on the same path, which tells what reached the
// file from what only the run remembers. The raw SQL helpers bypass the store, to plant values it
// would not write itself or to read what is on disk. What the store reports is checked through the
// fixture's log.
class PrefsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and the test name together keep test processes running side by side out
        // of each other's files. A process id can come round again, so leftovers are removed
        // before the directory is made.
        dir_ = fs::temp_directory_path() /
               ("bayline-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }
    std::string file() const { return (dir_ / "prefs.db").string(); }
    fs::path dir_;
};

TEST_F(PrefsTest, EveryTypeRoundTripsAcrossReopenAndAbsentKeysReadAsDefaults) {
    {
        // The inner block ends the first store's life, so the reads further down come from the
        // file through a new connection.
        SqlitePrefStore store(file());
        EXPECT_EQ(store.journalMode(), "wal");
        EXPECT_EQ(store.synchronousLevel(), 1)
            << "NORMAL: a commit is handed to the system, the checkpoints sync";
        EXPECT_EQ(store.getInt(keys::Coins), 0);
        EXPECT_EQ(store.getInt(keys::Coins, 7), 7);
        EXPECT_EQ(store.getString(keys::name), "");
        EXPECT_FALSE(store.hasKey(keys::MasterVolume));
        // The lowest int is written as a subtraction because 2147483648 does not fit an int, and
        // negating it would give a wider type.
        store.setInt(keys::Coins, -2147483647 - 1);
        store.setFloat(keys::MasterVolume, 0.25f);
        // Quotes of both kinds and a piece of SQL must come back unchanged, which fails if the
        // value is ever pasted into a statement.
        store.setString(keys::name, "Ana \"O'Neil\"; DROP TABLE prefs;");
    }
    SqlitePrefStore store(file());
    EXPECT_EQ(store.getInt(keys::Coins), -2147483647 - 1);
    EXPECT_FLOAT_EQ(store.getFloat(keys::MasterVolume), 0.25f);
    EXPECT_EQ(store.getString(keys::name), "Ana \"O'Neil\"; DROP TABLE prefs;");
    EXPECT_EQ(store.getInt(keys::MasterVolume, 3), 3) << "a float key read as int is absent";
}

TEST_F(PrefsTest, KeysAreCaseSensitiveAndDeleteAllClearsEverything) {
    SqlitePrefStore store(file());
    store.setInt(keys::privacy, 1);
    EXPECT_TRUE(store.hasKey("privacy"));
    EXPECT_FALSE(store.hasKey(keys::Privacy));
    store.setInt(keys::Privacy, 5);
    EXPECT_EQ(store.getInt("privacy"), 1);
    // The list is in byte order, where capitals come before small letters, so "Privacy" precedes
    // "privacy".
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"Privacy", "privacy"}));
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("privacy"));
    EXPECT_TRUE(store.keys().empty());
    // A second connection sees only what was committed, so this shows that the deletion reached
    // the file and not just the first store's view.
    EXPECT_FALSE(SqlitePrefStore(file()).hasKey("Privacy"));
}

TEST_F(PrefsTest, TransactionCommitsBothKeysOrNeither) {
    SqlitePrefStore store(file());
    store.setInt(keys::Coins, 500);
    // The exception must do two things: undo both writes and still reach the caller. Coins goes
    // back to 500, not to the 0 set just before the throw.
    EXPECT_THROW(store.transaction([&] {
        store.setInt(keys::carUnlocked("Sport"), 1);
        store.setInt(keys::Coins, 0);
        throw std::runtime_error("killed half way");
    }), std::runtime_error);
    EXPECT_EQ(store.getInt(keys::Coins), 500);
    EXPECT_FALSE(store.hasKey("Sport_Unlocked"));
    store.transaction([&] {
        store.setInt(keys::carUnlocked("Sport"), 1);
        // SQLite refuses a BEGIN inside an open transaction, so the store has to make a nested
        // call part of the outer one.
        store.transaction([&] { store.setInt(keys::Coins, 0); });
    });
    SqlitePrefStore reopened(file());
    EXPECT_EQ(reopened.getInt("Sport_Unlocked"), 1);
    EXPECT_EQ(reopened.getInt(keys::Coins), 0);
}

TEST_F(PrefsTest, SetSurvivesSigkillRightAfterItReturns) {
    // The pipe orders the two processes: the child writes its byte only after setInt has returned,
    // and the parent kills it only after reading that byte.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens its own store after the fork, because an SQLite connection must not be
        // carried from one process into another.
        SqlitePrefStore store(file());
        store.setInt(keys::Coins, 1234);
        char c = 'k';
        (void)!::write(ready[1], &c, 1);
        ::pause();  // killed here, with the connection still open
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::kill(child, SIGKILL);
    int status;
    ::waitpid(child, &status, 0);
    // Being ended by a signal proves that the child never reached _exit or closed its store in an
    // orderly way.
    EXPECT_TRUE(WIFSIGNALED(status));
    // The commit may still sit only in the write-ahead log the child left behind, so opening the
    // file here also covers recovery from that log. It shows safety against a killed process, not
    // against a power cut.
    EXPECT_EQ(SqlitePrefStore(file()).getInt(keys::Coins), 1234);
}

TEST_F(PrefsTest, GarbageFileIsMovedAsideAndTheGameStartsOnAFreshStore) {
    {
        std::ofstream junk(file(), std::ios::binary);
        // 8192 bytes of 'x' lack the header an SQLite file begins with, so the file cannot be read
        // as a database at all.
        junk << std::string(8192, 'x');
    }
    SqlitePrefStore store(file());
    EXPECT_EQ(store.getInt(keys::Coins), 0);
    store.setInt(keys::Coins, 3);
    ASSERT_FALSE(store.quarantinedFile().empty());
    EXPECT_TRUE(fs::exists(store.quarantinedFile()));
    // The full size shows that the old file was set aside whole, neither cut short nor overwritten
    // by the fresh store.
    EXPECT_EQ(fs::file_size(store.quarantinedFile()), 8192u);
    int errors = 0;
    // The comparison adds 1 for an error line and 0 for others; lines of lower levels are allowed.
    for (const auto& line : log().lines) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(SqlitePrefStore(file()).getInt(keys::Coins), 3) << "no crash loop on the next start";
}

TEST_F(PrefsTest, AFileOutOfReachIsLeftAloneAndTheRunGoesOnInMemory) {
    { std::ofstream(dir_ / "notADirectory") << "x"; }
    // A plain file stands where the path needs a directory, so the database can be neither opened
    // nor created. Unlike garbage content, this says nothing bad about a saved game, so nothing
    // may be quarantined.
    std::string path = (dir_ / "notADirectory" / "prefs.db").string();
    SqlitePrefStore store(path);
    store.setInt(keys::Coins, 7);
    EXPECT_EQ(store.getInt(keys::Coins), 7);
    EXPECT_TRUE(store.quarantinedFile().empty());
    // The single entry is the file notADirectory made above.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1) << "nothing moved or made";
    ASSERT_EQ(log().lines.size(), 1u);
    EXPECT_NE(log().lines[0].text.find("progress of this run will not be kept"), std::string::npos);
}

// Another process holds the write lock for longer than the store waits (2 s): the
// purchase is refused whole, the game goes on, and nothing of it reaches the file.
TEST_F(PrefsTest, ATransactionTheStoreRefusesKeepsNothingAndReturnsFalse) {
    SqlitePrefStore store(file());
    store.setInt(keys::Coins, 500);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // leave the store free to commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    bool committed = store.transaction([&] {
        store.setInt(keys::carUnlocked("Sport"), 1);
        store.setInt(keys::Coins, 0);
    });
    // The lock has to go before the later setInt, which must reach the file.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(committed);
    // The running store must drop the refused values as well: were Coins 0 here, the player would
    // have paid for a car that was not unlocked.
    EXPECT_EQ(store.getInt(keys::Coins), 500);
    EXPECT_FALSE(store.hasKey("Sport_Unlocked"));
    ASSERT_EQ(log().lines.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(log().lines[0].text.rfind("the saved game refused a change", 0), 0u) << log().lines[0].text;
    store.setInt(keys::SelectedCar, 1);  // the store still works afterwards
    SqlitePrefStore reopened(file());
    EXPECT_EQ(reopened.getInt(keys::Coins), 500);
    EXPECT_FALSE(reopened.hasKey("Sport_Unlocked"));
    EXPECT_EQ(reopened.getInt(keys::SelectedCar), 1);
}

// A saved game edited by hand: each value of the wrong type reads as the caller's
// default, with one line naming the key however often it is read.
TEST_F(PrefsTest, AValueOfTheWrongTypeReadsAsTheDefaultWithOneLineNamingTheKey) {
    { SqlitePrefStore(file()).setInt(keys::Unlocks, 1); }
    // The store opened just before creates the prefs table these rows need. Its whole number for
    // Unlocks is then replaced by the text '3'.
    ASSERT_EQ(sql(file(),
                  "INSERT OR REPLACE INTO prefs VALUES('Coins', 'lots'), ('name', 5), "
                  "('MasterVolume', 1), ('CurrentLevel', 2.5), ('Unlocks', '3')"),
              "");
    SqlitePrefStore store(file());
    log().clear();
    EXPECT_EQ(store.getInt(keys::Coins), 0);
    // The default follows each call, but the line logged for Coins keeps the 0 of the first read.
    EXPECT_EQ(store.getInt(keys::Coins, 5), 5);
    EXPECT_EQ(store.getInt64(keys::Coins), 0);
    EXPECT_EQ(store.getString(keys::name, "Ana"), "Ana");
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 0);
    EXPECT_EQ(store.getInt(keys::Unlocks), 0) << "a number written as text is text";
    EXPECT_FLOAT_EQ(store.getFloat(keys::MasterVolume), 1.0f) << "a whole number is a fine float";
    // Seven reads give four lines: the three of Coins share one, and MasterVolume gives none
    // because a whole number converts to a float.
    EXPECT_EQ(log().texts(),
              (std::vector<std::string>{
                  "saved game: \"Coins\" holds a text where a whole number belongs; read as 0",
                  "saved game: \"name\" holds a whole number where a text belongs; read as \"Ana\"",
                  "saved game: \"CurrentLevel\" holds a decimal number where a whole number "
                  "belongs; read as 0",
                  "saved game: \"Unlocks\" holds a text where a whole number belongs; read as 0"}));
    store.setInt(keys::Coins, 40);
    EXPECT_EQ(store.getInt(keys::Coins), 40) << "a set mends it";
}

TEST_F(PrefsTest, IntegersBeyond32BitsAreKeptWholeAndReadClampedNeverWrapped) {
    // The low 32 bits of 2^40 are all zero, so a wrapped read would give 0 and could not be
    // mistaken for the clamped 2147483647.
    constexpr std::int64_t kBig = std::int64_t{1} << 40;
    {
        SqlitePrefStore store(file());
        store.setInt64(keys::Coins, kBig);
        store.setInt64(keys::TotalCollisions, -kBig);
    }
    SqlitePrefStore store(file());
    EXPECT_EQ(store.getInt64(keys::Coins), kBig);
    EXPECT_EQ(store.getInt(keys::Coins), 2147483647);
    // The repeated read is there for the log check below, which allows one line per key.
    EXPECT_EQ(store.getInt(keys::Coins), 2147483647);
    EXPECT_EQ(store.getInt(keys::TotalCollisions), -2147483647 - 1);
    EXPECT_EQ(
        log().texts(),
        (std::vector<std::string>{
            "saved game: \"Coins\" holds 1099511627776, beyond a 32-bit number; read as 2147483647",
            "saved game: \"TotalCollisions\" holds -1099511627776, beyond a 32-bit number; read as "
            "-2147483648"}))
        << "once per key";
    // Clamping applies to the value returned; the number in the file stays whole.
    EXPECT_EQ(sqlValue(file(), "SELECT value FROM prefs WHERE key = 'Coins'"), "1099511627776");
}

TEST_F(PrefsTest, TheFileCarriesItsLayoutVersionAndANewerOneIsReadButNeverWritten) {
    { SqlitePrefStore(file()).setInt(keys::Coins, 10); }
    EXPECT_EQ(sqlValue(file(), "PRAGMA user_version"),
              std::to_string(SqlitePrefStore::kSchemaVersion));
    // 0 is what SQLite reports for a file whose user_version was never set. The next open must
    // accept such a file and stamp it with the current version.
    ASSERT_EQ(sql(file(), "PRAGMA user_version = 0"), "")
        << "as the builds before the version wrote it";
    { SqlitePrefStore(file()).setInt(keys::Coins, 20); }
    EXPECT_EQ(sqlValue(file(), "PRAGMA user_version"),
              std::to_string(SqlitePrefStore::kSchemaVersion));

    // From here the file claims a layout above kSchemaVersion, so the store may read it but has to
    // keep new values to itself.
    ASSERT_EQ(sql(file(), "PRAGMA user_version = 99"), "");
    log().clear();
    {
        SqlitePrefStore store(file());
        EXPECT_EQ(store.getInt(keys::Coins), 20) << "what it holds still shows";
        EXPECT_FALSE(store.keepsProgress());
        store.setInt(keys::Coins, 30);
        EXPECT_EQ(store.getInt(keys::Coins), 30) << "the run goes on in memory";
        EXPECT_TRUE(store.quarantinedFile().empty());
    }
    ASSERT_EQ(log().lines.size(), 1u);
    // The expected text spells out the current version as 1, so it has to change together with
    // kSchemaVersion.
    EXPECT_NE(log().lines[0].text.find("has layout 99, newer than this build knows (1)"),
              std::string::npos)
        << log().lines[0].text;
    // The 30 set above stayed in memory: the file keeps its 20, and its version is not lowered.
    EXPECT_EQ(sqlValue(file(), "SELECT value FROM prefs WHERE key = 'Coins'"), "20");
    EXPECT_EQ(sqlValue(file(), "PRAGMA user_version"), "99");
}

// A store that turns writes down (here a trigger another program added while the game
// runs) says so once per run, not once per write, and the game goes on.
TEST_F(PrefsTest, AStoreThatRefusesWritesSaysSoOncePerRun) {
    SqlitePrefStore store(file());
    store.setInt(keys::Coins, 1);
    ASSERT_EQ(sql(file(),
                  "CREATE TRIGGER no_writes BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'read "
                  "only'); END"),
              "");
    log().clear();
    // Four single writes and one transaction are refused, five refusals for one line in the log.
    for (int i = 2; i < 6; ++i) store.setInt(keys::Coins, i);
    EXPECT_FALSE(store.transaction([&] { store.setInt(keys::Unlocks, 1); }));
    // A refused single set still counts for the run, so the last value, 5, is read back although
    // the file keeps 1.
    EXPECT_EQ(store.getInt(keys::Coins), 5);
    ASSERT_EQ(log().lines.size(), 1u);
    // The trigger's own message must appear in the line, so that the log tells why the write
    // failed.
    EXPECT_NE(log().lines[0].text.find("read only"), std::string::npos) << log().lines[0].text;
}

// Writing through the static calls and reading through the engine's store shows that both reach
// the same data.
TEST_F(PrefsTest, EngineFacadeUsesTheEngineStore) {
    Prefs::setInt(keys::SelectedCar, 2);
    EXPECT_EQ(Prefs::getInt(keys::SelectedCar), 2);
    EXPECT_EQ(engine().prefs().getInt(keys::SelectedCar), 2);
}

}  // namespace
