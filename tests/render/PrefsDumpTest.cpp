// The saved-game dump of scripted runs reads the engine's own store, so it works for
// the in-memory store of tests as for the file of a real run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/PrefsDump.h"
#include "tests/support/EngineFixture.h"

namespace {

class PrefsDumpTest : public testing_support::EngineFixture {};

TEST_F(PrefsDumpTest, EveryKeyIsWrittenWithItsTypeInKeyOrder) {
    auto& prefs = engine().prefs();
    prefs.setInt("Coins", 250);
    prefs.setInt("Zero", 0);
    prefs.setFloat("Volume", 0.5f);
    prefs.setString("Name", "Ada");
    prefs.setString("Empty", "");
    const auto out = std::filesystem::temp_directory_path() /
                     ("prefs-dump-" + std::to_string(::getpid()) + ".json");
    std::string error;
    ASSERT_TRUE(engine::dumpPrefsJson(prefs, out, error)) << error;
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(out);
    auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json, nlohmann::json::parse(
                        R"({"Coins": 250, "Empty": "", "Name": "Ada", "Volume": 0.5, "Zero": 0})"));
    EXPECT_LT(text.find("Coins"), text.find("Zero"));
}

TEST_F(PrefsDumpTest, AnUnwritableFileIsReported) {
    std::string error;
    EXPECT_FALSE(engine::dumpPrefsJson(engine().prefs(), "/nonexistent-dir/prefs.json", error));
    EXPECT_EQ(error, "/nonexistent-dir/prefs.json: cannot be written");
}

}  // namespace
