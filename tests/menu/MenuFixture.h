#pragma once
// The menu's world for tests: the ad service of the start-up scene on the local ad
// network (made only when a test asks for it), a sound controller with the click
// sound whose plays are counted, and builders for the main menu controller and its
// pages as bare objects.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/audio/MySoundController.h"
#include "game/menu/MyUiController.h"
#include "game/state/LevelChoice.h"
#include "tests/ads/AdsFixture.h"

namespace menu_testing {

class MenuTest : public ads_testing::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        level_choice::reset();
        build([&] {
            auto& sound = engine().create("Sound").addComponent<MySoundController>();
            sound.additionalGameSounds.push_back(
                {"ButtonClick", &engine::AudioSystem::current().defineClip("ButtonClick", 0.1)});
        });
    }
    void TearDown() override {
        level_choice::reset();
        AdsTest::TearDown();
    }

    // Sounds started so far (every click starts one).
    int soundsPlayed() {
        auto& backend = static_cast<engine::NullAudioBackend&>(engine::AudioSystem::current().backend());
        return static_cast<int>(backend.lastStarted());
    }

    engine::Object& page(const char* name, bool active = false) {
        engine::Object& o = engine().create(name);
        o.setActive(active);
        return o;
    }
    engine::Image* card(const char* name) {
        engine::Object& o = engine().create(name);
        o.transform().setLocalScale({});
        return &o.addComponent<engine::Image>();
    }

    // A controller wired to bare pages, built like a scene load; its start has run.
    MyUiController& makeMenu() {
        MyUiController* out = nullptr;
        build([&] {
            auto& ui = engine().create("MenuController").addComponent<MyUiController>();
            ui.mainMenuPanel = &page("mainMenuPanel");
            ui.carSelectionPanel = &page("carSelectionPanel");
            ui.modeSelectionPanel = &page("modeSelectionPanel");
            ui.ClassiclevelSelectionPanel = &page("ClassiclevelSelectionPanel");
            ui.storyModeLevelSelectionPanel = &page("storyModeLevelSelectionPanel");
            ui.CitylevelSelectionPanel = &page("CitylevelSelectionPanel");
            ui.rateUsPanel = &page("rateUsPanel");
            ui.exitPanel = &page("exitPanel");
            ui.privacyPolicyPanel = &page("privacyPolicyPanel");
            ui.coin = &page("coin");
            ui.Loading = &page("Loading");
            ui.mainMenuAllObjects = &page("mainMenuAllObjects", true);
            ui.loadingGameAssetPanel = &page("loadingGameAssetPanel");
            ui.storyMode = card("storyMode");
            ui.classicMode = card("classicMode");
            ui.cityMode = card("cityMode");
            ui.comingSoon = card("comingSoon");
            out = &ui;
        });
        frames(1);
        return *out;
    }
};

}  // namespace menu_testing
