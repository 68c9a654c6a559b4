// Level analytics through the ad service, and the consent flow at start-up.
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/ads/AdsFixture.h"

using namespace engine;
using namespace ads_testing;

namespace {

using LevelAnalyticsTest = AdsTest;
using ConsentFlowTest = AdsTest;

// A file that cannot be opened gives an empty list, which a check on the number of lines then
// reports.
std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST_F(LevelAnalyticsTest, LevelEventsGoOutWithTheirParametersInOrder) {
    AdManager_KX& ads = makeService();
    // Whether events are written depends on the result of this check, so it has to be finished
    // before the first one is logged.
    AnalyticsService::of(engine()).waitForChecks();
    ads.LogLevelStartedEvent(3);
    ads.LogLevelCompleteEvent(3);
    ads.LogLevelFailedEvent(4);
    auto written = lines(dir.path() / "analytics.jsonl");
    // Must stop the test on a mismatch, because the loop below indexes three lines.
    ASSERT_EQ(written.size(), 3u);
    struct Expected {
        const char* name;
        const char* params;
    } expected[] = {
        {"level_start", R"({"level":3})"},
        {"level_up", R"({"success":1,"level":3})"},
        {"level_end", R"({"success":0,"level":4})"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        // The ordered type keeps the parameters as they stand in the file, so the comparison
        // covers their order too. The plain json type sorts its keys and would put "level" before
        // "success".
        auto line = nlohmann::ordered_json::parse(written[i]);
        EXPECT_EQ(line["name"], expected[i].name);
        EXPECT_EQ(line["params"].dump(), expected[i].params);
    }
    EXPECT_TRUE(log().contains("Logging level_up level 3"));
}

TEST_F(LevelAnalyticsTest, WithoutAnalyticsEveryEventIsDroppedWithItsLine) {
    // Replaces the directory that SetUp gave, before the service object starts and its check can
    // use it.
    AnalyticsService::of(engine()).setDataDirectory(dir.path() / "not-there");
    AdManager_KX& ads = makeService();
    AnalyticsService::of(engine()).waitForChecks();
    EXPECT_TRUE(log().contains("Could not resolve all analytics dependencies: UnavailableMissing"));
    ads.LogLevelStartedEvent(1);
    ads.LogLevelFailedEvent(1);
    // Two events were logged, so two lines are expected: each drop is reported, not just the
    // first.
    EXPECT_EQ(log().count("Analytics is not initialized"), 2);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "not-there" / "analytics.jsonl"));
}

TEST_F(ConsentFlowTest, OfflineTheUpdateErrorIsOneErrorLineAndNoFormLoads) {
    // Has to come before makeService, which also runs the frame in which the consent flow starts.
    device().online = false;
    makeService();
    advance(2);
    EXPECT_TRUE(log().contains("GDPT : Start"));
    int errors = 0;
    // Counts exact matches of both level and text, so a repeated error, or the same words logged
    // as a warning, fails the test.
    for (const auto& l : log().lines) errors += l.level == LogLevel::Error && l.text == "No network connection.";
    EXPECT_EQ(errors, 1);
    // The flow ends at the failed update: without consent information it does not go on to request
    // a form.
    EXPECT_FALSE(log().contains("GDPR : Send Load Request."));
}

TEST_F(ConsentFlowTest, WhenConsentIsNotRequiredTheFormLoadsButIsNotShown) {
    // Replaces the device id from SetUp before the consent component starts. The test below keeps
    // that id and ends with consent required.
    ConsentService::of(engine()).settings.deviceHashedId = "00000000000000000000000000000000";
    makeService();
    advance(2);
    for (const char* line : {"GDPT : Start", "GDPR : Form is Available", "GDPR : Send Load Request.",
                             "GDPR : Form is Loaded"}) {
        EXPECT_TRUE(log().contains(line)) << line;
    }
    // The form has loaded by now, so this shows that loading alone does not put it on screen.
    EXPECT_FALSE(ConsentService::of(engine()).formOnScreen());
}

TEST_F(ConsentFlowTest, RequiredConsentShowsTheFormAndAfterTheAnswerOneMoreFormLoads) {
    makeService();
    advance(2);
    ConsentService& consent = ConsentService::of(engine());
    // The form must be up before it can be answered; going on without it would only produce
    // misleading failures further down.
    ASSERT_TRUE(consent.formOnScreen());
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
    ASSERT_TRUE(consent.answer(ConsentChoice::Accepted));
    // Gives the form requested after the answer time to load.
    advance(1);
    EXPECT_TRUE(log().contains("GDPR : Form Show Here..."));
    // One request came before the form was shown and one after the answer, so both counts are 2.
    EXPECT_EQ(log().count("GDPR : Send Load Request."), 2);
    EXPECT_EQ(log().count("GDPR : Form is Loaded"), 2);
    EXPECT_FALSE(consent.formOnScreen()) << "consent is obtained: the fresh form stays unshown";
}

}  // namespace
