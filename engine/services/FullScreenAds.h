#pragma once
// The full-screen formats: interstitial, rewarded, rewarded interstitial and app-open.
// Each loads through the running engine's ad network; the completion receives the ad
// or an error, on the main thread.
#include "engine/services/FullScreenAd.h"

namespace engine {

class InterstitialAd : public FullScreenAd {
public:
    using LoadCompletion = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    InterstitialAd(AdNetwork& network, std::string unitId)
        : FullScreenAd(network, AdFormat::Interstitial, std::move(unitId)) {}
    static void load(const std::string& unitId, const AdRequest& request, LoadCompletion completion);
    void show() { present({}); }
};

// Pays out through the earned-reward callback only when watched to the end.
class RewardedAd : public FullScreenAd {
public:
    using LoadCompletion = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    RewardedAd(AdNetwork& network, std::string unitId)
        : FullScreenAd(network, AdFormat::Rewarded, std::move(unitId)) {}
    static void load(const std::string& unitId, const AdRequest& request, LoadCompletion completion);
    void show(std::function<void(const AdReward&)> onUserEarnedReward) {
        present(std::move(onUserEarnedReward));
    }
};

class RewardedInterstitialAd : public FullScreenAd {
public:
    using LoadCompletion =
        std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;
    RewardedInterstitialAd(AdNetwork& network, std::string unitId)
        : FullScreenAd(network, AdFormat::RewardedInterstitial, std::move(unitId)) {}
    static void load(const std::string& unitId, const AdRequest& request, LoadCompletion completion);
    void show(std::function<void(const AdReward&)> onUserEarnedReward) {
        present(std::move(onUserEarnedReward));
    }
};

class AppOpenAd : public FullScreenAd {
public:
    using LoadCompletion = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    AppOpenAd(AdNetwork& network, std::string unitId)
        : FullScreenAd(network, AdFormat::AppOpen, std::move(unitId)) {}
    static void load(const std::string& unitId, ScreenOrientation orientation,
                     const AdRequest& request, LoadCompletion completion);
    void show() { present({}); }
};

}  // namespace engine
