// The local analytics service: the dependency check on a worker thread and events as
// JSON lines in the data directory.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/services/AnalyticsService.h"
#include "tests/support/TempDir.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class AnalyticsServiceTest : public testing_support::EngineFixture {
protected:
    // Looked up from the fixture's engine at each call, so a test talks to the service of its own
    // fresh engine.
    AnalyticsService& analytics() { return AnalyticsService::of(engine()); }

    struct Result {
        DependencyStatus status;
        std::thread::id thread;
    };
    // Turns the asynchronous check into a plain call. The callback runs on the worker and writes
    // into this function's local through a reference, and the result is read after the wait.
    Result check() {
        Result r{};
        analytics().checkAndFixDependenciesAsync([&](DependencyStatus s) {
            r.status = s;
            r.thread = std::this_thread::get_id();
        });
        // Must stay ahead of the return: the worker writes to r, which is gone once this function
        // ends, and the wait also keeps the two threads from touching r at once.
        analytics().waitForChecks();
        return r;
    }
    // The fixture's TearDown destroys the engine before this member's destructor deletes the
    // directory, so the service is gone before its files are.
    testing_support::TempDir dir;
};

TEST_F(AnalyticsServiceTest, TheCheckRunsOnAWorkerAndNeedsAWritableDataDirectory) {
    // Gives the last case a path that exists but is no directory, so existence alone cannot pass
    // the check.
    std::ofstream(dir.path() / "plain-file") << "x";
    struct Case {
        const char* what;
        fs::path directory;
        DependencyStatus status;
    } cases[] = {
        {"writable directory", dir.path(), DependencyStatus::Available},
        {"no directory set", {}, DependencyStatus::UnavailableMissing},
        {"directory missing", dir.path() / "missing", DependencyStatus::UnavailableMissing},
        {"a file, not a directory", dir.path() / "plain-file", DependencyStatus::UnavailableMissing},
    };
    for (const auto& c : cases) {
        // One service serves the four cases, so each check has to look at the directory set last.
        // The first case succeeds and the next three must not inherit that answer.
        analytics().setDataDirectory(c.directory);
        Result r = check();
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_NE(r.thread, std::this_thread::get_id()) << c.what;
    }
    EXPECT_EQ(dependencyStatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

TEST_F(AnalyticsServiceTest, EventsAreAppendedAsJsonLinesWithParametersInOrder) {
    analytics().setDataDirectory(dir.path());
    analytics().logEvent(analytics::EventLevelStart, {{"level", 4}});
    analytics().logEvent(analytics::EventLevelEnd, {{"success", 0}, {"level", 4}});

    std::ifstream in(dir.path() / "analytics.jsonl");
    std::string first, second, extra;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    // A third read must fail: two events give exactly two lines, with no blank line or header
    // between or after them.
    EXPECT_FALSE(std::getline(in, extra));
    // ordered_json keeps keys in file order. The sorting nlohmann::json would dump the second
    // event's parameters as level, success and hide the order that this test compares.
    auto a = nlohmann::ordered_json::parse(first);
    auto b = nlohmann::ordered_json::parse(second);
    EXPECT_EQ(a["name"], "level_start");
    EXPECT_EQ(a["params"].dump(), R"({"level":4})");
    EXPECT_EQ(b["name"], "level_end");
    EXPECT_EQ(b["params"].dump(), R"({"success":0,"level":4})");
    EXPECT_TRUE(b["time"].is_number_integer());
    // Equal times are accepted because both events may be logged within one tick of the clock.
    EXPECT_GE(b["time"].get<long long>(), a["time"].get<long long>());
}

TEST_F(AnalyticsServiceTest, AnEventThatCannotBeWrittenIsAnErrorLine) {
    // This directory is never created, and logging must not create it; the failure shows up as a
    // line in the fixture's capture sink.
    analytics().setDataDirectory(dir.path() / "missing");
    analytics().logEvent(analytics::EventLevelUp, {{"level", 1}});
    EXPECT_TRUE(log().contains("analytics: cannot write " +
                               (dir.path() / "missing" / "analytics.jsonl").string()));
}

}  // namespace
