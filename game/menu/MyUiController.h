#pragma once
// The controller of the main menu scene: its pages and dialogs, the settings, the
// outbound web pages, the free-coins reward and the start-up steps of the saved game.
// Its static level fields carry level numbers into the driving scenes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/state/LevelFields.h"
#include "game/state/StartBalance.h"

struct MyUiController : engine::Component, MyUiControllerLevelFields {
    static inline MyUiController* instance = nullptr;

    engine::Object* mainMenuPanel = nullptr;
    engine::Object* carSelectionPanel = nullptr;
    engine::Object* modeSelectionPanel = nullptr;
    engine::Object* ClassiclevelSelectionPanel = nullptr;
    engine::Object* storyModeLevelSelectionPanel = nullptr;
    engine::Object* CitylevelSelectionPanel = nullptr;
    engine::Object* rateUsPanel = nullptr;
    engine::Object* exitPanel = nullptr;
    engine::Object* privacyPolicyPanel = nullptr;
    engine::Object* coin = nullptr;
    engine::Object* Loading = nullptr;
    engine::Object* mainMenuAllObjects = nullptr;
    engine::Image* storyMode = nullptr;
    engine::Image* classicMode = nullptr;
    engine::Image* cityMode = nullptr;
    engine::Image* comingSoon = nullptr;
    int startingScore = start_balance::kCoins;
    engine::Object* loadingGameAssetPanel = nullptr;

    // The pages RateUs, moreGames and privacyPolicyLink open, from the configuration.
    std::string rateUsUrl;
    std::string moreGamesUrl;
    std::string privacyPolicyUrl;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void PlayButtonClick();
    void EnableMenu(engine::Object* activeMenu);
    void SetTrue(engine::Object* target);
    void SetFalse(engine::Object* target);
    void carSelectionBackBtn();
    void SelectMode(int modeIndex);
    void ModeSelectionBackBtn();
    void SetSteeringControl();
    void SetArrowControl();
    void MusicOff();
    void MusicOn();
    void PrivacyPolicy();
    void privacyPolicyLink();
    void RateUs();
    void moreGames();
    void exitGameYesBtn();
    void ExitInterstitialAd();
    void FbStart();
    void GiveReward();
    void Give500Coins();

    const engine::Operations& operations() const override;

    // The mode cards grow in (scale 1) or shrink away (scale 0), each over its own time.
    void scaleModeCards(float scale);

private:
    void SetLevels();
};
