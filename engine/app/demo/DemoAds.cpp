#include "engine/app/demo/DemoAds.h"

#include "engine/app/demo/DemoHud.h"
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/BannerView.h"
#include "engine/services/FullScreenAds.h"

namespace engine {

void DemoAds::start() {
    AdNetwork& network = AdNetwork::current();
    network.setRaiseEventsOnMainThread(true);
    if (!network.isInitialized()) network.initialize();
}

void DemoAds::onDestroy() {
    for (auto* banner : {&small_, &medium_}) {
        if (*banner) (*banner)->destroy();
    }
}

void DemoAds::showInterstitial() {
    InterstitialAd::load("demo/interstitial", AdRequest{},
                         [](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                             if (error) return Log::warning("demo interstitial: " + error->message);
                             ad->show();
                         });
}

void DemoAds::showRefuelAd() {
    RewardedAd::load(
        "demo/rewarded", AdRequest{},
        [self = weakAs(this)](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
            if (error) return Log::warning("demo rewarded ad: " + error->message);
            ad->show([self](const AdReward&) {
                if (self && self->hud) self->hud->fuel = 1;
            });
        });
}

void DemoAds::toggleBanners() {
    bannersShown_ = !bannersShown_;
    if (!small_) {
        small_ = BannerView::create("demo/banner", AdSize::banner(), AdAnchor::Top);
        medium_ = BannerView::create("demo/rectangle", AdSize::mediumRectangle(), AdAnchor::Center);
        small_->load(AdRequest{});
        medium_->load(AdRequest{});
    }
    for (auto* banner : {&small_, &medium_}) {
        if (bannersShown_)
            (*banner)->show();
        else
            (*banner)->hide();
    }
}

}  // namespace engine
