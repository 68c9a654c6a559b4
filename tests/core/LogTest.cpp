// The log file: it rotates to one ".1" copy past its size, so the newest lines stay
// in the file and the old ones are kept once; each line carries its local time. The
// console shows the lines from its lowest level up.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LogFile, RotatesToOneBackupPastItsSizeAndKeepsTheNewestLines) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "bayline.log";
    {
        FileSink sink(file, 100);
        for (int i = 0; i < 30; ++i) sink.write({LogLevel::Debug, "line " + std::to_string(i)});
    }
    const auto backup = std::filesystem::path(file.string() + ".1");
    ASSERT_TRUE(std::filesystem::exists(backup));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
    EXPECT_LT(std::filesystem::file_size(file), 140u);
    EXPECT_NE(slurp(file).find("[debug] line 29\n"), std::string::npos);
    EXPECT_EQ(slurp(file).find("line 0\n"), std::string::npos);
    EXPECT_NE(slurp(backup).find("[debug] line"), std::string::npos);
    // A later run appends to the file it finds and still rotates on its size.
    FileSink again(file, 100);
    again.write({LogLevel::Error, "next run"});
    EXPECT_NE(slurp(file).find("[error] next run\n"), std::string::npos);
    EXPECT_LE(std::filesystem::file_size(file), 100u);
}

TEST(LogFile, EveryLineStartsWithItsLocalTime) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "bayline.log";
    FileSink(file).write({LogLevel::Warning, "no sound device"});
    const std::regex line(
        R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[warning\] no sound device\n)");
    EXPECT_TRUE(std::regex_match(slurp(file), line)) << slurp(file);
}

TEST(LogConsole, ShowsLinesFromItsLowestLevelUp) {
    ConsoleSink console(LogLevel::Warning);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    console.write({LogLevel::Debug, "scene loaded"});
    console.write({LogLevel::Warning, "no sound device"});
    console.write({LogLevel::Error, "cannot open a window"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[warning] no sound device\n[error] cannot open a window\n");
}

}  // namespace
