/*
 * Loads and shows the game's ads and logs its level events. Start claims the singleton,
 * initialises the network and sets off the app-open load and the timed banner requests. Banners
 * are created hidden and shown on demand, while a full-screen show with nothing ready just starts
 * a load, so the caller has to ask again. Banner clicks and the other full-screen formats set
 * NotShowAppOpenAd, which the app-open check reads and clears, so that coming back from an ad does
 * not bring up another.
 */
#include "game/ads/AdManager_KX.h"

#include <exception>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsService.h"
#include "game/ads/Ad_Loading.h"
#include "game/ads/GDPRPrivacy.h"
#include "game/state/Keys.h"

using namespace engine;

namespace {
constexpr float kLoadedPanelSpeed = 1.5f;  // a finished load fills the open panel's bar at once
}  // namespace

const Operations& AdManager_KX::operations() const {
    // Built once on the first call and shared by later ones; it lets these methods be reached by
    // name.
    static const auto ops = Operations::of<AdManager_KX>({
        {"RequestBannerAd", &AdManager_KX::RequestBannerAd},
        {"ShowBannerAd", &AdManager_KX::ShowBannerAd},
        {"HideBannerAd", &AdManager_KX::HideBannerAd},
        {"RequestRectBannerAd", &AdManager_KX::RequestRectBannerAd},
        {"ShowRectBannerAd", &AdManager_KX::ShowRectBannerAd},
        {"HideRectBannerAd", &AdManager_KX::HideRectBannerAd},
        {"ShowNonVideoInterstitialAd", &AdManager_KX::ShowNonVideoInterstitialAd},
        {"ShowVideoInterstitialAd", &AdManager_KX::ShowVideoInterstitialAd},
        {"ShowRewardedInterstitialAd", &AdManager_KX::ShowRewardedInterstitialAd},
        {"ShowOpenAppNew", &AdManager_KX::ShowOpenAppNew},
    });
    return ops;
}

void AdManager_KX::start() {
    if (!Instance) {
        Instance = this;
    } else if (Instance != this) {
        // A second manager, such as one in a reloaded scene, removes its whole object and returns
        // before it touches the network.
        object().destroy();
        return;
    }
    object().dontDestroyOnLoad();
    // Has to run before the requests below, because they read the unit ids when they are made.
    if (isShowTestAds) useTestAdUnitIds();

    AdNetwork& network = AdNetwork::current();
    // The ad callbacks change components and panels, so they are asked for on the main thread.
    network.setRaiseEventsOnMainThread(true);
    try {
        network.initialize();
    } catch (const std::exception& e) {
        Log::error(std::string("Exception Generated. ") + e.what());
        // If the network cannot be initialised, start ends here: no analytics check, no app-open
        // request and no banner timetable.
        return;
    }
    try {
        AnalyticsInitialization();
    } catch (const std::exception& e) {
        // An analytics failure is only logged, and the ads carry on without it.
        Log::error(std::string("Exception Generated ") + e.what());
    }
    RequestAppOpenAd();
    startRoutine(DelayAds());
}

void AdManager_KX::onDestroy() {
    // The check matters for a duplicate: its destruction must leave the surviving manager's
    // pointer alone.
    if (Instance == this) Instance = nullptr;
}

void AdManager_KX::useTestAdUnitIds() {
    bannerAdUnitId = testAdUnitIds.banner;
    // Both banner sizes share one test id, as do both interstitials below.
    rectBannerAdUnitId = testAdUnitIds.banner;
    nonVideoInterstitialAdUnitId = testAdUnitIds.interstitial;
    videoInterstitialAdUnitId = testAdUnitIds.interstitial;
    rewardedAdUnitId = testAdUnitIds.rewarded;
    rewardedInterstitialAdUnitId = testAdUnitIds.rewardedInterstitial;
    appOpenAdUnitId = testAdUnitIds.appOpen;
}

Routine AdManager_KX::DelayAds() {
    co_await seconds(1);
    // A missing consent component is skipped, and the banners are still requested on time.
    if (auto* consent = object().getComponent<GDPRPrivacy>()) consent->setEnabled(true);
    co_await seconds(5);
    RequestBannerAd();
    co_await seconds(4);
    RequestRectBannerAd();
}

// Banners.

std::shared_ptr<BannerView> AdManager_KX::createBanner(const std::string& unitId, AdSize size,
                                                       AdAnchor anchor) {
    auto banner = BannerView::create(unitId, size, anchor);
    banner->onClicked = [self = weakAs(this)] {
        // A click may take the player out of the app; the flag makes the app-open check on return
        // skip its ad.
        if (self) self->NotShowAppOpenAd = true;
    };
    banner->load(AdRequest{});
    // Loading goes on out of sight until one of the show methods is called.
    banner->hide();
    return banner;
}

void AdManager_KX::RequestBannerAd() {
    // A repeated request replaces the old view, and the new one starts hidden even if the old one
    // was showing.
    if (_bannerView) _bannerView->destroy();
    _bannerView = createBanner(bannerAdUnitId, AdSize::banner(), bannerAdPosition);
}

void AdManager_KX::RequestRectBannerAd() {
    if (_rectBannerView) _rectBannerView->destroy();
    _rectBannerView = createBanner(rectBannerAdUnitId, AdSize::mediumRectangle(), rectBannerAdPosition);
}

void AdManager_KX::ShowBannerAd() {
    if (_bannerView) _bannerView->show();
}
void AdManager_KX::HideBannerAd() {
    if (_bannerView) _bannerView->hide();
}
void AdManager_KX::ShowRectBannerAd() {
    if (_rectBannerView) _rectBannerView->show();
}
void AdManager_KX::HideRectBannerAd() {
    if (_rectBannerView) _rectBannerView->hide();
}

// Interstitials and rewarded formats. Their full-screen events do nothing here, so
// they are left unsubscribed; closing an ad does not request the next one.

template <class Ad>
void AdManager_KX::requestFullScreen(std::shared_ptr<Ad> AdManager_KX::*ad, bool AdManager_KX::*requested,
                                     const std::string& unitId) {
    // The member pointers let one body serve several formats; ad and requested must belong to the
    // same format. While a load is pending, further requests are ignored.
    if (this->*requested) return;
    this->*requested = true;
    // The old ad is dropped before the load starts, so the format has nothing to show until the
    // load succeeds.
    if (this->*ad) {
        (this->*ad)->destroy();
        (this->*ad).reset();
    }
    Ad::load(unitId, AdRequest{},
             [self = weakAs(this), ad, requested](std::shared_ptr<Ad> loaded, std::optional<AdError> error) {
                 AdManager_KX* service = self.get();
                 if (!service) return;
                 // Cleared on failure as well as success; otherwise one failed load would block
                 // the format for good.
                 service->*requested = false;
                 // Failures speed the bar up too, so the player does not wait on a load that has
                 // already ended. One step of 1.5 takes the bar from empty past full.
                 if (Ad_Loading::instance) Ad_Loading::instance->speed = kLoadedPanelSpeed;
                 // After an error the slot stays empty, and the next show call requests again.
                 if (loaded && !error) service->*ad = std::move(loaded);
             });
}

void AdManager_KX::RequestNonVideoInterstitialAd() {
    requestFullScreen(&AdManager_KX::_nonVideoInterstitialAd, &AdManager_KX::isnonVideoInterstitialRequested,
                      nonVideoInterstitialAdUnitId);
}
void AdManager_KX::RequestVideoInterstitialAd() {
    requestFullScreen(&AdManager_KX::_videoInterstitialAd, &AdManager_KX::isVideoInterstitialRequested,
                      videoInterstitialAdUnitId);
}
void AdManager_KX::RequestRewardedAd() {
    requestFullScreen(&AdManager_KX::_rewardedAd, &AdManager_KX::isrewardedAdRequested, rewardedAdUnitId);
}
void AdManager_KX::RequestRewardedInterstitialAd() {
    requestFullScreen(&AdManager_KX::_rewardedInterstitialAd,
                      &AdManager_KX::isrewardedInterstitialAdRequested, rewardedInterstitialAdUnitId);
}

bool AdManager_KX::isNonVideoInterstitialAdLoaded() const { return ready(_nonVideoInterstitialAd); }
bool AdManager_KX::isVideoInterstitialAdLoaded() const { return ready(_videoInterstitialAd); }
bool AdManager_KX::isRewardedAdLoaded() const { return ready(_rewardedAd); }
bool AdManager_KX::isRewardedInterstitialAdLoaded() const { return ready(_rewardedInterstitialAd); }

void AdManager_KX::ShowNonVideoInterstitialAd() {
    // With nothing ready this call only starts a load; the ad does not appear by itself when the
    // load completes.
    if (!isNonVideoInterstitialAdLoaded()) return RequestNonVideoInterstitialAd();
    // Set before the show, so a pause and resume caused by the ad already finds the flag raised.
    NotShowAppOpenAd = true;
    _nonVideoInterstitialAd->show();
}

void AdManager_KX::ShowVideoInterstitialAd() {
    if (!isVideoInterstitialAdLoaded()) return RequestVideoInterstitialAd();
    NotShowAppOpenAd = true;
    _videoInterstitialAd->show();
}

void AdManager_KX::ShowRewardedAd(RewardAction rewardGive) {
    // Stored before the readiness check, so the latest action replaces an earlier one even when
    // this call ends up only requesting an ad.
    rewardAction = std::move(rewardGive);
    if (!isRewardedAdLoaded()) return RequestRewardedAd();
    NotShowAppOpenAd = true;
    _rewardedAd->show([self = weakAs(this)](const AdReward& reward) {
        if (self) self->GrantReward(reward);
    });
}

void AdManager_KX::GrantReward(const AdReward&) {
    // The action reports false when it could not run, and that is logged rather than treated as an
    // error. An empty action is passed over silently.
    if (rewardAction && !rewardAction()) Log::debug("reward dropped: its component is gone");
}

void AdManager_KX::ShowRewardedInterstitialAd() {
    if (!isRewardedInterstitialAdLoaded()) return RequestRewardedInterstitialAd();
    NotShowAppOpenAd = true;
    // This format's reward is only logged; the callback uses no member, so it needs no weak
    // handle.
    _rewardedInterstitialAd->show([](const AdReward& reward) {
        std::ostringstream line;
        line << "Rewarded ad granted a reward: " << reward.amount << " " << reward.type;
        Log::debug(line.str());
    });
}

// App-open ad.

void AdManager_KX::RequestAppOpenAd() {
    // Kept apart from requestFullScreen because this load also takes an orientation and needs
    // handlers for closing and failing to show.
    if (isappOpenAdRequested) return;
    isappOpenAdRequested = true;
    if (_appOpenAd) {
        _appOpenAd->destroy();
        _appOpenAd.reset();
    }
    AppOpenAd::load(appOpenAdUnitId, ScreenOrientation::Portrait, AdRequest{},
                    [self = weakAs(this)](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                        AdManager_KX* service = self.get();
                        if (!service) return;
                        // Lowered before the error check, so a failed load can be requested again.
                        service->isappOpenAdRequested = false;
                        if (error || !ad) {
                            Log::debug("app open ad failed to load an ad with error : " +
                                       (error ? error->message : std::string("no ad")));
                            return;
                        }
                        // The first successful load of a run shows its ad unasked. The routine
                        // waits 0.1 s before it looks at the slot, which gives this callback time
                        // to store the ad at its end.
                        if (Prefs::getInt(keys::FirstOpen) == 0) {
                            Prefs::setInt(keys::FirstOpen, 1);
                            service->startRoutine(service->ShowAppOpenAd());
                        }
                        ad->onClosed = [self] {
                            if (!self) return;
                            self->isShowingAd = false;
                            // Unlike the other full-screen formats, closing this one requests its
                            // successor, ready for a later return to the app.
                            self->RequestAppOpenAd();
                            if (self->AppOpenBGPanel) self->AppOpenBGPanel->setActive(false);
                        };
                        ad->onFailedToShow = [self](const AdError&) {
                            if (!self) return;
                            // Left set, isShowingAd would block later app-open ads; the panel
                            // raised before the show has to come down too.
                            self->isShowingAd = false;
                            if (self->AppOpenBGPanel) self->AppOpenBGPanel->setActive(false);
                        };
                        service->_appOpenAd = std::move(ad);
                    });
}

bool AdManager_KX::IsAppOpenAdAvailable() const { return ready(_appOpenAd); }

Routine AdManager_KX::ShowAppOpenAd() {
    co_await seconds(0.1);
    if (IsAppOpenAdAvailable() && !isShowingAd && !NotShowAppOpenAd) {
        Log::debug("Showing app open ad.");
        isShowingAd = true;
        if (AppOpenBGPanel) AppOpenBGPanel->setActive(true);
        _appOpenAd->show();
    } else {
        // The skip is used up here. After an interstitial the flag is true, so the next check
        // shows nothing and clears it, and the check after that may show an ad. The flag is also
        // cleared when the check fails for another reason, such as no ad being ready.
        NotShowAppOpenAd = false;
    }
}

void AdManager_KX::ShowOpenAppNew() { startRoutine(ShowAppOpenAd()); }

void AdManager_KX::onApplicationPause(bool paused) {
    // Runs on the return to the app, not on leaving it.
    if (!paused) startRoutine(ShowAppOpenAd());
}

// Resetting the key lets the first load of the next run show its ad again.
void AdManager_KX::onApplicationQuit() { Prefs::setInt(keys::FirstOpen, 0); }

// Analytics.

void AdManager_KX::AnalyticsInitialization() {
    AnalyticsService& analytics = AnalyticsService::current();
    analytics.checkAndFixDependenciesAsync([flag = isAnalyticsInitialized, &analytics](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            flag->store(true);
            Log::debug("analytics app \"" + analytics.defaultInstance().name + "\" is ready");
        } else {
            flag->store(false);
            Log::error("Could not resolve all analytics dependencies: " +
                       std::string(dependencyStatusName(status)));
        }
    });
}

namespace {
void sendLevelEvent(const std::atomic<bool>& initialized, std::string_view event, int level,
                    std::optional<int> success) {
    // Events sent before the dependency check succeeds are dropped, not queued for later.
    if (!initialized.load()) {
        Log::debug("Analytics is not initialized");
        return;
    }
    Log::debug("Logging " + std::string(event) + " " + std::string(analytics::ParameterLevel) + " " +
               std::to_string(level));
    std::vector<AnalyticsParameter> parameters;
    // A level start carries no success value. Failing level 3, for instance, sends success 0 and
    // then level 3.
    if (success) parameters.push_back({"success", *success});
    parameters.push_back({std::string(analytics::ParameterLevel), level});
    AnalyticsService::current().logEvent(event, parameters);
}
}  // namespace

void AdManager_KX::LogLevelStartedEvent(int level) {
    sendLevelEvent(*isAnalyticsInitialized, analytics::EventLevelStart, level, std::nullopt);
}
void AdManager_KX::LogLevelCompleteEvent(int level) {
    // Completion goes out as the level-up event, while a failure uses level-end, so the two differ
    // in name as well as in success.
    sendLevelEvent(*isAnalyticsInitialized, analytics::EventLevelUp, level, 1);
}
void AdManager_KX::LogLevelFailedEvent(int level) {
    sendLevelEvent(*isAnalyticsInitialized, analytics::EventLevelEnd, level, 0);
}
