// Where the game's data files are found: the flag, the environment variable, the
// installed copy beside the executable, the build tree; the first that holds the
// marker wins, and when none does the error names every place looked in.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/core/ContentSearch.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Starts each test from a search in which no place holds content yet, so a test creates just the
// folders it needs and checks which one findContent picks or what it reports. The flag is left
// empty, and the environment variable is cleared on both sides of a test.
class ContentSearchTest : public ::testing::Test {
protected:
    ContentSearchTest() {
        search.flagName = "--content-dir";
        search.variable = "BAYLINE_TEST_CONTENT";
        search.installed = "../no-such-share/content";  // beside the test binary: never there
        search.buildTree = dir.path() / "build";
        search.marker = "config.json";
        ::unsetenv("BAYLINE_TEST_CONTENT");
    }
    // The environment belongs to the whole process, so a value left set would reach the next test.
    ~ContentSearchTest() override { ::unsetenv("BAYLINE_TEST_CONTENT"); }

    // Makes a folder count as content by putting the marker file in it, and returns its path so
    // that it can go straight into the flag or the variable.
    std::filesystem::path content(const std::string& name) {
        const auto path = dir.path() / name;
        std::filesystem::create_directories(path);
        std::ofstream(path / "config.json") << "{}";
        return path;
    }

    testing_support::TempDir dir;
    ContentSearch search;
};

// Places are filled from the lowest rank up, so each new one has to beat those that already hold
// content. skipped stays empty because the flag, looked at first, held the marker.
TEST_F(ContentSearchTest, TheFirstPlaceThatHoldsTheContentWins) {
    content("build");
    EXPECT_EQ(findContent(search).dir, dir.path() / "build");
    ::setenv("BAYLINE_TEST_CONTENT", content("env").c_str(), 1);
    EXPECT_EQ(findContent(search).dir, dir.path() / "env");
    search.flag = content("flag");
    const ContentFound found = findContent(search);
    EXPECT_EQ(found.dir, dir.path() / "flag");
    EXPECT_EQ(found.skipped, "");
}

// The "empty" folder is never created, and the search goes on to the build tree. The installed
// place holds nothing either, but skipped names only the flag.
TEST_F(ContentSearchTest, APlaceTheUserNamedWithoutContentIsSkippedAndSaidSo) {
    content("build");
    search.flag = dir.path() / "empty";
    const ContentFound found = findContent(search);
    EXPECT_EQ(found.dir, dir.path() / "build");
    EXPECT_EQ(found.skipped,
              "--content-dir " + (dir.path() / "empty").string() + " holds no config.json");
}

TEST_F(ContentSearchTest, NoContentAnywhereIsOneErrorNamingEveryPlace) {
    search.flag = dir.path() / "flag";
    ::setenv("BAYLINE_TEST_CONTENT", (dir.path() / "env").c_str(), 1);
    const ContentFound found = findContent(search);
    EXPECT_TRUE(found.dir.empty());
    // The error shows the resolved path, so the expected text must join it to the executable's
    // folder and fold the ".." in the same way.
    const std::string installed = (executableDir() / search.installed).lexically_normal().string();
    EXPECT_EQ(found.error,
              "no game data found (a folder with config.json); looked in --content-dir " +
                  (dir.path() / "flag").string() + ", $BAYLINE_TEST_CONTENT " +
                  (dir.path() / "env").string() + ", installed " + installed + ", build tree " +
                  (dir.path() / "build").string());
}

TEST_F(ContentSearchTest, TheInstalledCopyIsFoundBesideTheExecutable) {
    content("build");
    const auto share = executableDir() / ".." / "share-for-test";
    std::filesystem::create_directories(share);
    std::ofstream(share / "config.json") << "{}";
    search.installed = "../share-for-test";
    EXPECT_EQ(findContent(search).dir, share.lexically_normal());
    // This folder lies outside the temporary directory, so it is removed by hand.
    std::filesystem::remove_all(share);
}

}  // namespace
