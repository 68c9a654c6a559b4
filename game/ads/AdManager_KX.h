#pragma once
// The ad service of the process: made the singleton by the first one that starts, it
// survives every scene load, drives the seven ad formats, runs the start-up timetable
// (consent after 1 s, the small banner after 6 s, the rectangle banner after 10 s) and
// sends the level analytics. Every callback it hands to the ad network holds it weakly.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/BannerView.h"
#include "engine/services/FullScreenAds.h"
#include "game/ads/RewardAction.h"
#include "game/ads/TestAdUnitIds.h"

class AdManager_KX : public engine::Component {
public:
    static inline AdManager_KX* Instance = nullptr;

    bool isShowTestAds = false;
    TestAdUnitIds testAdUnitIds;  // what isShowTestAds substitutes
    std::string bannerAdUnitId;
    engine::AdAnchor bannerAdPosition = engine::AdAnchor::Bottom;
    std::string rectBannerAdUnitId;
    engine::AdAnchor rectBannerAdPosition = engine::AdAnchor::Center;
    std::string nonVideoInterstitialAdUnitId;
    std::string videoInterstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string rewardedInterstitialAdUnitId;
    std::string appOpenAdUnitId;

    bool NotShowAppOpenAd = false;  // skips the next app-open check once
    engine::Object* AppOpenBGPanel = nullptr;
    engine::Object* InterstitialBGPanel = nullptr;  // carries an Ad_Loading with isInterstitial
    engine::Object* RewardBGPanel = nullptr;        // carries an Ad_Loading with isRewarded

    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    void RequestBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void RequestRectBannerAd();
    void ShowRectBannerAd();
    void HideRectBannerAd();

    void RequestNonVideoInterstitialAd();
    void ShowNonVideoInterstitialAd();
    bool isNonVideoInterstitialAdLoaded() const;
    void RequestVideoInterstitialAd();
    void ShowVideoInterstitialAd();
    bool isVideoInterstitialAdLoaded() const;
    void RequestRewardedAd();
    void ShowRewardedAd(RewardAction rewardGive);
    bool isRewardedAdLoaded() const;
    void RequestRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    bool isRewardedInterstitialAdLoaded() const;
    void RequestAppOpenAd();
    void ShowOpenAppNew();
    bool IsAppOpenAdAvailable() const;

    void LogLevelStartedEvent(int level);
    void LogLevelCompleteEvent(int level);
    void LogLevelFailedEvent(int level);

    const engine::Operations& operations() const override;

private:
    engine::Routine DelayAds();
    engine::Routine ShowAppOpenAd();
    void GrantReward(const engine::AdReward& reward);
    void AnalyticsInitialization();
    void useTestAdUnitIds();

    // One request at a time per format; a completion of the formats shown behind a
    // loading panel speeds up the panel opened last.
    template <class Ad>
    void requestFullScreen(std::shared_ptr<Ad> AdManager_KX::*ad, bool AdManager_KX::*requested,
                           const std::string& unitId);
    std::shared_ptr<engine::BannerView> createBanner(const std::string& unitId, engine::AdSize size,
                                                     engine::AdAnchor anchor);
    static bool ready(const std::shared_ptr<engine::FullScreenAd>& ad) { return ad && ad->canShow(); }

    std::shared_ptr<engine::BannerView> _bannerView;
    std::shared_ptr<engine::BannerView> _rectBannerView;
    std::shared_ptr<engine::InterstitialAd> _nonVideoInterstitialAd;
    bool isnonVideoInterstitialRequested = false;
    std::shared_ptr<engine::InterstitialAd> _videoInterstitialAd;
    bool isVideoInterstitialRequested = false;
    std::shared_ptr<engine::RewardedAd> _rewardedAd;
    bool isrewardedAdRequested = false;
    std::shared_ptr<engine::RewardedInterstitialAd> _rewardedInterstitialAd;
    bool isrewardedInterstitialAdRequested = false;
    std::shared_ptr<engine::AppOpenAd> _appOpenAd;
    bool isappOpenAdRequested = false;
    RewardAction rewardAction;
    bool isShowingAd = false;
    // Written by the analytics check on its worker thread, read here on the main
    // thread; shared so that a late continuation never writes into a destroyed service.
    std::shared_ptr<std::atomic<bool>> isAnalyticsInitialized = std::make_shared<std::atomic<bool>>(false);
};
