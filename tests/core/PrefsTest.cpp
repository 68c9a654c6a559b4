// The saved-game store: types, defaults, keys, transactions, durability, corruption.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SqlitePrefStore.h"
#include "game/state/Keys.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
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
        SqlitePrefStore store(file());
        EXPECT_EQ(store.journalMode(), "wal");
        EXPECT_EQ(store.synchronousLevel(), 2) << "FULL";
        EXPECT_EQ(store.getInt(keys::Coins), 0);
        EXPECT_EQ(store.getInt(keys::Coins, 7), 7);
        EXPECT_EQ(store.getString(keys::name), "");
        EXPECT_FALSE(store.hasKey(keys::MasterVolume));
        store.setInt(keys::Coins, -2147483647 - 1);
        store.setFloat(keys::MasterVolume, 0.25f);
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
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"Privacy", "privacy"}));
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("privacy"));
    EXPECT_TRUE(store.keys().empty());
    EXPECT_FALSE(SqlitePrefStore(file()).hasKey("Privacy"));
}

TEST_F(PrefsTest, TransactionCommitsBothKeysOrNeither) {
    SqlitePrefStore store(file());
    store.setInt(keys::Coins, 500);
    EXPECT_THROW(store.transaction([&] {
        store.setInt(keys::carUnlocked("Sport"), 1);
        store.setInt(keys::Coins, 0);
        throw std::runtime_error("killed half way");
    }), std::runtime_error);
    EXPECT_EQ(store.getInt(keys::Coins), 500);
    EXPECT_FALSE(store.hasKey("Sport_Unlocked"));
    store.transaction([&] {
        store.setInt(keys::carUnlocked("Sport"), 1);
        store.transaction([&] { store.setInt(keys::Coins, 0); });
    });
    SqlitePrefStore reopened(file());
    EXPECT_EQ(reopened.getInt("Sport_Unlocked"), 1);
    EXPECT_EQ(reopened.getInt(keys::Coins), 0);
}

TEST_F(PrefsTest, SetSurvivesSigkillRightAfterItReturns) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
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
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(SqlitePrefStore(file()).getInt(keys::Coins), 1234);
}

TEST_F(PrefsTest, GarbageFileIsMovedAsideAndTheGameStartsOnAFreshStore) {
    {
        std::ofstream junk(file(), std::ios::binary);
        junk << std::string(8192, 'x');
    }
    SqlitePrefStore store(file());
    EXPECT_EQ(store.getInt(keys::Coins), 0);
    store.setInt(keys::Coins, 3);
    ASSERT_FALSE(store.quarantinedFile().empty());
    EXPECT_TRUE(fs::exists(store.quarantinedFile()));
    EXPECT_EQ(fs::file_size(store.quarantinedFile()), 8192u);
    int errors = 0;
    for (const auto& line : log().lines) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(SqlitePrefStore(file()).getInt(keys::Coins), 3) << "no crash loop on the next start";
}

TEST_F(PrefsTest, EngineFacadeUsesTheEngineStore) {
    Prefs::setInt(keys::SelectedCar, 2);
    EXPECT_EQ(Prefs::getInt(keys::SelectedCar), 2);
    EXPECT_EQ(engine().prefs().getInt(keys::SelectedCar), 2);
}

}  // namespace
