// The player's settings: stored, read back with their defaults, and applied at once
// to the sound mixer, the renderer's shadow map and the input's bindings.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/graphics/RenderQuality.h"
#include "game/audio/MySoundController.h"
#include "game/menu/AppliedSettings.h"
#include "game/state/Keys.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// Checks that a setting is stored and also reaches the running engine. The fixture starts a
// looping music track and a looping effect, so the mixer has one voice of each kind whose gain can
// be read. Tests then either call applied_settings, which stores and applies together, or write
// raw preferences and apply them with applyAll, as at start-up. The results are read from the
// mixer, the render quality and the input bindings, not just from the preferences.
class SettingsTest : public testing_support::EngineFixture {
protected:
    // The order decides the voice numbers: the first frame starts the controller and its music as
    // voice 1, and only then is the effect played as voice 2. The volume test relies on this.
    void SetUp() override {
        EngineFixture::SetUp();
        engine().create("Main Camera").addComponent<AudioListener>();
        effect = &engine().create("Effect").addComponent<AudioSource>();
        effect->clip = &AudioSystem::current().defineClip("beep", 10);
        // Looping keeps the voice alive however many frames a test runs.
        effect->loop = true;
        build([&] {
            Object& o = engine().create("SoundController");
            o.addComponent<AudioSource>();
            sound = &o.addComponent<MySoundController>();
            sound->backgroundMusic = {&AudioSystem::current().defineClip("track", 10)};
        });
        frames(1);
        effect->play();
        frames(1);
    }
    // The cast is unchecked, so it holds only while the fixture runs the audio system on the null
    // backend.
    NullAudioBackend& mixer() { return static_cast<NullAudioBackend&>(AudioSystem::current().backend()); }

    AudioSource* effect = nullptr;
    MySoundController* sound = nullptr;
};

TEST_F(SettingsTest, TheVolumesReachTheMixerAtOnceEachOnItsOwnVoices) {
    const VoiceId musicVoice = 1, effectVoice = 2;  // the music starts as the controller starts
    // Stops here if a voice is missing or extra, because the numbers above would then point at the
    // wrong sounds.
    ASSERT_EQ(mixer().voiceCount(), 2u);
    applied_settings::setEffectsVolume(0.5f);
    applied_settings::setMusicVolume(0.25f);
    // The mixer's gains are read after a frame, which gives the audio system its chance to pass
    // the new volumes on.
    frames(1);
    EXPECT_FLOAT_EQ(mixer().mixOf(effectVoice).gain, 0.5f);
    // Were both volumes applied to the music, the gain would be 0.5 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(mixer().mixOf(musicVoice).gain, 0.25f) << "the music is not scaled by the effects volume";
    EXPECT_FLOAT_EQ(Prefs::getFloat(keys::MasterVolume), 0.5f);
    EXPECT_FLOAT_EQ(Prefs::getFloat(keys::MusicVolume), 0.25f);

    // The controller's own level multiplies the player's setting and does not replace it: 0.4 *
    // 0.25 = 0.1.
    sound->musicVolume = 0.4f;  // a level's start turns the music down
    frames(1);
    EXPECT_FLOAT_EQ(mixer().mixOf(musicVoice).gain, 0.1f);
}

TEST_F(SettingsTest, StoredSettingsApplyAtStartUpAndBadValuesReadAsDefaults) {
    // Written as raw preferences, without the setters, so nothing takes effect until applyAll
    // reads them.
    Prefs::setFloat(keys::MasterVolume, 0.3f);
    Prefs::setInt(keys::GraphicsQuality, 2);
    Prefs::setString("BindThrottleKey", "I");
    Prefs::setString("BindCameraPad", "");
    Prefs::setString("BindBrakeKey", "Escape");  // reserved: kept as the default
    applied_settings::applyAll(engine());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
    // The stored quality 2 is High, the level that has a 2048 shadow map.
    EXPECT_EQ(RenderQuality::of(engine()).shadowMapSize, 2048);
    const InputBindings& b = engine().input().bindings();
    EXPECT_EQ(b.bound(Action::Throttle, BindingSlot::Key), Key::I);
    EXPECT_EQ(b.bound(Action::Camera, BindingSlot::PadButton), std::nullopt);
    // A refused key leaves the action on its default binding, and the log names both the
    // preference and the value so that the player's file can be corrected.
    EXPECT_EQ(b.bound(Action::Brake, BindingSlot::Key), Key::Down);
    EXPECT_TRUE(log().contains("\"BindBrakeKey\" holds \"Escape\", which cannot be bound there; keeping the default"));

    // These are only read back through the settings getters and not applied; each getter has to
    // cope with an out-of-range number by itself.
    Prefs::setFloat(keys::MusicVolume, 7);
    Prefs::setInt(keys::CameraView, 9);
    Prefs::setInt(keys::GraphicsQuality, -3);
    EXPECT_FLOAT_EQ(settings::musicVolume(), 1);
    EXPECT_EQ(settings::cameraView(), settings::CameraView::Chase);
    EXPECT_EQ(settings::quality(), settings::Quality::Medium);
    EXPECT_TRUE(settings::aidOn(settings::Aid::Beeps)) << "every aid is on until turned off";
}

TEST_F(SettingsTest, QualityChangesTheShadowMapAndTheSceneryAtOnce) {
    struct Case {
        settings::Quality quality;
        int mapSize;
        bool distantScenery;
    } cases[] = {{settings::Quality::Low, 0, false},
                 {settings::Quality::High, 2048, true},
                 {settings::Quality::Medium, 1024, true}};
    // Until a quality is chosen the renderer must be able to tell that nothing was set, so the
    // unset mark is kept apart from 0, which is Low's real value.
    EXPECT_EQ(RenderQuality::of(engine()).shadowMapSize, RenderQuality::kUnset) << "the command line's until chosen";
    for (auto c : cases) {
        applied_settings::setQuality(engine(), c.quality);
        EXPECT_EQ(RenderQuality::of(engine()).shadowMapSize, c.mapSize);
        EXPECT_EQ(RenderQuality::of(engine()).distantScenery, c.distantScenery);
        // The same call must also have stored the choice.
        EXPECT_EQ(settings::quality(), c.quality);
    }
}

TEST_F(SettingsTest, BindingAKeyThatAnotherActionHoldsSwapsThemAndIsStored) {
    // S is the brake's second key by default and Up is the throttle's key, so this bind has to
    // move two actions.
    ASSERT_TRUE(applied_settings::bind(engine(), Action::Throttle, BindingSlot::Key, Key::S));
    const InputBindings& b = engine().input().bindings();
    EXPECT_EQ(b.bound(Action::Throttle, BindingSlot::Key), Key::S);
    // The old key goes into the very slot the new one came from, here the second key, so neither
    // action is left without a binding.
    EXPECT_EQ(b.bound(Action::Brake, BindingSlot::SecondKey), Key::Up) << "the brake takes the throttle's old key";
    EXPECT_EQ(Prefs::getString("BindBrakeSecondKey"), "Up");
    // A refused bind returns false: the first offers a pad button to a keyboard slot, the second a
    // button of the right kind that is reserved.
    EXPECT_FALSE(applied_settings::bind(engine(), Action::Camera, BindingSlot::Key, Key::PadY)) << "a pad button";
    EXPECT_FALSE(applied_settings::bind(engine(), Action::Camera, BindingSlot::PadButton, Key::PadB)) << "reserved";
    applied_settings::resetBindings(engine());
    // Read through the reference taken before the reset, so the bindings must have been changed in
    // place.
    EXPECT_EQ(b.bound(Action::Throttle, BindingSlot::Key), Key::Up);
}

}  // namespace
