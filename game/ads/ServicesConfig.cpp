/*
 * Turns the JSON text of the services configuration into a ServicesConfig. loadServicesConfig
 * reads the file and hands its text to parseServicesConfig, which walks the ads, consent and web
 * sections in turn. Small helpers check the fields that need more than plain text: anchors, web
 * addresses and the hashed device id.
 */
#include "game/ads/ServicesConfig.h"

#include <algorithm>
#include <cctype>

#include "game/content/JsonReader.h"

using content::JsonReader;

namespace {

const std::vector<std::string_view> kAnchors{"top",         "bottom",       "top-left", "top-right",
                                             "bottom-left", "bottom-right", "center"};

engine::AdAnchor anchor(JsonReader& r, std::string_view key) {
    engine::AdAnchor out{};
    // choice gives an index into kAnchors, so the name parsed here comes from that list and the
    // result of parseAdAnchor is not tested.
    engine::parseAdAnchor(kAnchors[r.choice(key, kAnchors)], out);
    return out;
}

std::string webAddress(JsonReader& r, std::string_view key) {
    std::string url = r.text(key);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    if (url.rfind("https://", 0) != 0) r.fail(key, "expected an https:// address");
    return url;
}

std::string hashedDeviceId(JsonReader& r, std::string_view key) {
    std::string id = r.text(key);
    // The character is taken as unsigned char because isdigit is undefined for negative values.
    // Lower-case a to f is refused.
    bool ok = id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
                  return std::isdigit(c) || (c >= 'A' && c <= 'F');
              });
    if (!ok) r.fail(key, "expected 32 upper-case hexadecimal digits");
    return id;
}

}  // namespace

ServicesConfig parseServicesConfig(const std::string& text, const std::string& file) {
    nlohmann::json doc = content::parseJson(text, file);
    JsonReader root(doc, file, "");
    ServicesConfig c;

    JsonReader ads = root.object("ads");
    c.isShowTestAds = ads.flag("isShowTestAds", false);
    c.bannerAdUnitId = ads.text("bannerAdUnitId");
    c.bannerAdPosition = anchor(ads, "bannerAdPosition");
    c.rectBannerAdUnitId = ads.text("rectBannerAdUnitId");
    c.rectBannerAdPosition = anchor(ads, "rectBannerAdPosition");
    c.nonVideoInterstitialAdUnitId = ads.text("nonVideoInterstitialAdUnitId");
    c.videoInterstitialAdUnitId = ads.text("videoInterstitialAdUnitId");
    c.rewardedAdUnitId = ads.text("rewardedAdUnitId");
    c.rewardedInterstitialAdUnitId = ads.text("rewardedInterstitialAdUnitId");
    c.appOpenAdUnitId = ads.text("appOpenAdUnitId");
    JsonReader test = ads.object("testAdUnitIds");
    // Filled by position, so the order must match the fields of TestAdUnitIds; all are strings,
    // and a swap would still compile.
    c.testAdUnitIds = {test.text("banner"), test.text("interstitial"), test.text("rewarded"),
                       test.text("rewardedInterstitial"), test.text("appOpen")};
    test.finish();
    ads.finish();

    JsonReader consent = root.object("consent");
    c.consentTestDeviceHashedId = hashedDeviceId(consent, "testDeviceHashedId");
    consent.finish();

    JsonReader web = root.object("web");
    c.rateUsUrl = webAddress(web, "rateUs");
    c.moreGamesUrl = webAddress(web, "moreGames");
    c.privacyPolicyUrl = webAddress(web, "privacyPolicy");
    web.finish();

    root.finish();
    return c;
}

ServicesConfig loadServicesConfig(const std::string& file) {
    return parseServicesConfig(content::readTextFile(file), file);
}
