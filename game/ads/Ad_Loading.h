#pragma once
// A full-screen loading panel between a caller and a full-screen ad: while it is open a
// bar fills by `speed` per frame with a percentage label; when the bar is full it shows
// the ad it is set up for and closes one second later.
//
// The panel runs time at scale 1 while it is open (its bar and its close must run even
// under a pause) and puts back the scale it found when it closes, unless something
// else changed the scale meanwhile, so a pause stays a pause after the ad.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAction.h"

class Ad_Loading : public engine::Component {
public:
    static inline Ad_Loading* instance = nullptr;  // the panel enabled last

    engine::Image* loadingSlider = nullptr;
    engine::Text* loadingText = nullptr;
    bool isInterstitial = false;
    bool isRewarded = false;
    bool isMediumBanner = false;
    bool isStayOnPanel = false;
    bool showMediumOnDisable = false;
    bool fillcomplete = false;
    float speed = kDefaultSpeed;

    static constexpr float kDefaultSpeed = 0.002f;
    static constexpr float kOfflineSpeed = 0.25f;

    void SetRewardedAction(RewardAction act);
    void Off_Now();
    void PanelOff();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    const engine::Operations& operations() const override;

private:
    engine::Routine Load_ad();

    RewardAction reward;
    float timeScaleFound_ = 1;  // when the panel opened
};
