/*
 * Fills a loading panel's bar frame by frame, then shows the panel's ad and closes the panel.
 * Enabling it starts Load_ad; a full bar calls Off_Now, which schedules PanelOff. AdManager_KX
 * raises speed through instance when a load ends, which finishes the bar early.
 */
#include "game/ads/Ad_Loading.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/ads/AdManager_KX.h"

using namespace engine;

namespace {
constexpr float kRunningTimeScale = 1;
}  // namespace

const Operations& Ad_Loading::operations() const {
    static const auto ops = Operations::of<Ad_Loading>({{"PanelOff", &Ad_Loading::PanelOff}});
    return ops;
}

void Ad_Loading::onEnable() {
    instance = this;
    // Remembered so that onDisable can put back the scale the game had before the panel opened.
    timeScaleFound_ = Time::timeScale();
    Time::setTimeScale(kRunningTimeScale);
    if (!Engine::current().device().isNetworkReachable()) speed = kOfflineSpeed;
    if (auto* ads = AdManager_KX::Instance) {
        if (isInterstitial && !ads->isVideoInterstitialAdLoaded()) ads->RequestVideoInterstitialAd();
        if (isMediumBanner) ads->ShowRectBannerAd();
    }
    startRoutine(Load_ad());
}

Routine Ad_Loading::Load_ad() {
    co_await nextFrame();
    fillcomplete = false;
    if (!loadingSlider || !loadingText) {
        Log::error("Ad_Loading on " + object().name + " has no bar or label; closing it");
        // Without a bar there is no progress to wait for, so the panel goes straight to its ad and
        // closes.
        fillcomplete = true;
        Off_Now();
        co_return;
    }
    while (!fillcomplete) {
        loadingSlider->setFillAmount(loadingSlider->fillAmount() + speed);
        float fill = loadingSlider->fillAmount();
        loadingText->text = "<size=50>" + std::to_string(std::lround(fill * 100)) + "%</size>";
        if (fill >= 1) {
            fillcomplete = true;
            Off_Now();
        }
        co_await nextFrame();
    }
}

void Ad_Loading::Off_Now() {
    if (auto* ads = AdManager_KX::Instance) {
        if (isInterstitial) ads->ShowVideoInterstitialAd();
        if (isRewarded) ads->ShowRewardedAd(reward);
        if (isMediumBanner && !isStayOnPanel) ads->HideRectBannerAd();
    }
    if (loadingSlider) loadingSlider->setFillAmount(0);
    // Undoes a raised speed, so the next opening fills at the normal pace.
    speed = kDefaultSpeed;
    invoke("PanelOff", 1);
}

void Ad_Loading::PanelOff() { object().setActive(false); }

void Ad_Loading::SetRewardedAction(RewardAction act) {
    // Activating comes first, and Load_ad waits a frame before it does anything, so the reward is
    // stored before Off_Now can use it.
    object().setActive(true);
    reward = std::move(act);
    auto* ads = AdManager_KX::Instance;
    if (isRewarded && ads && !ads->isRewardedAdLoaded()) ads->RequestRewardedAd();
}

void Ad_Loading::onDisable() {
    speed = kDefaultSpeed;
    fillcomplete = false;
    // If other code changed the scale while the panel was open, its value is kept.
    if (Time::timeScale() == kRunningTimeScale) Time::setTimeScale(timeScaleFound_);
    if (showMediumOnDisable) {
        showMediumOnDisable = false;
        if (auto* ads = AdManager_KX::Instance) ads->ShowRectBannerAd();
    }
}

void Ad_Loading::onDestroy() {
    if (instance == this) instance = nullptr;
}
