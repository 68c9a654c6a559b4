#pragma once
// The demo's sample ads from the local ad network: an interstitial, a rewarded ad
// that fills the fuel tank when watched to the end, and the two banner sizes shown
// or hidden together.
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class BannerView;
class DemoHud;

class DemoAds : public Component {
public:
    DemoHud* hud = nullptr;

    void showInterstitial();
    void showRefuelAd();
    void toggleBanners();
    bool bannersShown() const { return bannersShown_; }

    void start() override;
    void onDestroy() override;

private:
    std::shared_ptr<BannerView> small_, medium_;
    bool bannersShown_ = false;
};

}  // namespace engine
