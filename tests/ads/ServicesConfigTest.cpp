// The services configuration: the shipped file reads, and bad values name their field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/ads/ServicesConfig.h"
#include "game/content/JsonReader.h"

namespace {

// The tests below all start from this one file: the first reads it as it stands, the others damage
// a copy of its text in memory. Renaming a field in the file can therefore break more than the
// first test.
const std::string kFile = std::string(BAYLINE_SOURCE_DIR) + "/content/config.json";

TEST(ServicesConfig, TheShippedFileCarriesTheSampleUnitIdsAndHttpsAddresses) {
    ServicesConfig c = loadServicesConfig(kFile);
    EXPECT_EQ(c.testAdUnitIds.banner, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(c.testAdUnitIds.interstitial, "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(c.testAdUnitIds.rewarded, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(c.testAdUnitIds.rewardedInterstitial, "ca-app-pub-3940256099942544/5354046379");
    EXPECT_EQ(c.testAdUnitIds.appOpen, "ca-app-pub-3940256099942544/3419835294");
    EXPECT_EQ(c.bannerAdPosition, engine::AdAnchor::Bottom);
    EXPECT_EQ(c.consentTestDeviceHashedId.size(), 32u);
    for (const auto& url : {c.rateUsUrl, c.moreGamesUrl, c.privacyPolicyUrl}) {
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    }
}

// Each case changes one field of an otherwise valid document, so the error can come from nothing
// else.
TEST(ServicesConfig, ABadValueIsAnErrorNamingTheFileAndField) {
    const std::string shipped = content::readTextFile(kFile);
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* message;
    } cases[] = {
        {"/ads/bannerAdPosition", "middle", "config.json: ads.bannerAdPosition:"},
        {"/ads/rewardedAdUnitId", "", "config.json: ads.rewardedAdUnitId: must not be empty"},
        {"/web/privacyPolicy", "http://bayline.example/privacy",
         "config.json: web.privacyPolicy: expected an https:// address"},
        {"/consent/testDeviceHashedId", "b4f65c084c0d2ab268ef330f5bbbcaaf",
         "config.json: consent.testDeviceHashedId: expected 32 upper-case hexadecimal digits"},
        {"/ads/isShowTestAd", true, "config.json: ads"},
    };
    for (const auto& c : cases) {
        // Parsed afresh for each case, so that the bad value of the case before does not linger
        // and raise its own error first.
        nlohmann::json doc = nlohmann::json::parse(shipped);
        // The pointer also creates a key that is absent. That is how the last case adds the
        // unknown isShowTestAd, for which the expected message names the ads section.
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            parseServicesConfig(doc.dump(), "config.json");
            ADD_FAILURE() << c.pointer << " was accepted";
        } catch (const content::ContentError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(ServicesConfig, ANumberBeyondAnyRangeNamesItsField) {
    std::string text = content::readTextFile(kFile);
    // The text is edited directly because 1e999 overflows a double and could not be carried
    // through a parsed document. The spelling, with its one space, must match the shipped file.
    const std::string from = "\"isShowTestAds\": true";
    // Stops here if the spelling has changed, since replace throws when given npos as its
    // position.
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "\"isShowTestAds\": 1e999");
    try {
        parseServicesConfig(text, "config.json");
        ADD_FAILURE() << "1e999 was accepted";
    } catch (const content::ContentError& e) {
        EXPECT_STREQ(e.what(),
                     "config.json: ads.isShowTestAds: 1e999 is beyond the range of a number");
    }
}

}  // namespace
