// The sound controller: playlist order and randomness, mute, effects, master volume.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/audio/MySoundController.h"
#include "game/state/Keys.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The sound device, which is outside the process: remembers which clips started.
class RecordingBackend : public NullAudioBackend {
public:
    // Notes the name first, then lets the base class create the voice, so voiceCount() keeps
    // working. A clip stays in the list after its voice is cut or ends.
    VoiceId play(const AudioClip& clip, bool loop, VoiceMix mix) override {
        started.push_back(clip.name);
        return NullAudioBackend::play(clip, loop, mix);
    }
    std::vector<std::string> started;
};

class MySoundControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto owned = std::make_unique<RecordingBackend>();
        // The raw pointer has to be taken before the move, which leaves owned null. The audio
        // system then owns the backend, and device only observes it.
        device = owned.get();
        AudioSystem::current().setBackend(std::move(owned));
        engine().create("Main Camera").addComponent<AudioListener>();
    }

    const AudioClip& clip(const std::string& name, double length) {
        return AudioSystem::current().defineClip(name, length);
    }
    // Fills in the playlist and the mode inside the build block, ahead of the one frame that
    // follows, so a test gets a controller that has already run a frame with its fields set.
    MySoundController& makeController(std::vector<const AudioClip*> music,
                                      MySoundController::PlayMode mode = MySoundController::PlayMode::Order) {
        MySoundController* out = nullptr;
        build([&] {
            Object& o = engine().create("SoundController");
            o.addComponent<AudioSource>();
            out = &o.addComponent<MySoundController>();
            out->backgroundMusic = std::move(music);
            out->playMode = mode;
        });
        frames(1);
        return *out;
    }
    // Looks the object up afresh on each call, because tests destroy it between cases. The result
    // is null when there is no such object, as with an empty playlist.
    AudioSource* music() {
        Object* o = engine().findObject("Background Music", true);
        return o ? o->getComponent<AudioSource>() : nullptr;
    }
    // The music tracks started, in order.
    std::vector<std::string> tracks() {
        std::vector<std::string> out;
        for (const auto& name : device->started) {
            if (name.rfind("track", 0) == 0) out.push_back(name);
        }
        return out;
    }

    RecordingBackend* device = nullptr;
};

TEST_F(MySoundControllerTest, AOneTrackPlaylistLoopsOnThatTrack) {
    makeController({&clip("track0", 0.5)});
    ASSERT_TRUE(music());
    EXPECT_TRUE(music()->loop);
    EXPECT_EQ(music()->spatialBlend, 0);
    // Three seconds is six times the clip's length. A single recorded start therefore shows that
    // the voice itself loops and that the controller does not start the clip again.
    advance(3);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_EQ(tracks(), std::vector<std::string>{"track0"});
}

TEST_F(MySoundControllerTest, TracksFollowTheOrderOrAlternateAtRandom) {
    struct Case {
        MySoundController::PlayMode mode;
        int count;
    } cases[] = {{MySoundController::PlayMode::Order, 3}, {MySoundController::PlayMode::Random, 2}};
    for (auto c : cases) {
        std::vector<const AudioClip*> playlist;
        for (int i = 0; i < c.count; ++i) playlist.push_back(&clip("track" + std::to_string(i), 0.2));
        auto& controller = makeController(playlist, c.mode);
        // Tracks of 0.2 s fit about 15 times into 3.1 s. Asking for at least 10 leaves room for
        // frames lost between one track and the next.
        advance(3.1);
        auto played = tracks();
        ASSERT_GE(played.size(), 10u);
        for (std::size_t i = 1; i < played.size(); ++i) {
            if (c.mode == MySoundController::PlayMode::Order) {
                // With three tracks the start at index 3 must be track0 again, since 3 % 3 is 0.
                EXPECT_EQ(played[i], "track" + std::to_string(i % c.count)) << i;
            } else {
                EXPECT_NE(played[i], played[i - 1]) << "never the same track twice in a row";
            }
        }
        EXPECT_FALSE(music()->loop);
        // The music sits on an object of its own, so it is destroyed separately. If it stayed, the
        // next case could find the old source by name, and old entries in started would shift the
        // indices compared above.
        controller.object().destroy();
        music()->object().destroy();
        frames(1);
        device->started.clear();
    }
}

TEST_F(MySoundControllerTest, MutedMusicKeepsCyclingSilentlyAndNeverHangs) {
    struct Case {
        MySoundController::PlayMode mode;
        // One track in Random mode is the hard case: there is no different track to choose, so a
        // search for one would never finish.
        int count;
    } cases[] = {{MySoundController::PlayMode::Order, 2}, {MySoundController::PlayMode::Random, 1}};
    for (auto c : cases) {
        std::vector<const AudioClip*> playlist;
        for (int i = 0; i < c.count; ++i) playlist.push_back(&clip("track" + std::to_string(i), 5));
        auto& controller = makeController(playlist, c.mode);
        controller.MuteBackgroundMusic();
        EXPECT_TRUE(log().contains("Muting Background Music"));
        frames(30);
        EXPECT_FALSE(music()->isPlaying());
        // Asks the device as well as the source, so a voice left sounding behind a stopped source
        // would be noticed.
        EXPECT_EQ(device->voiceCount(), 0u) << "nothing sounds while muted";
        controller.UnmuteBackgroundMusic();
        frames(1);
        EXPECT_TRUE(music()->isPlaying());
        controller.object().destroy();
        music()->object().destroy();
        frames(1);
    }
}

TEST_F(MySoundControllerTest, MuteWithoutMusicWarns) {
    auto& controller = makeController({});
    EXPECT_FALSE(music());
    controller.MuteBackgroundMusic();
    controller.UnmuteBackgroundMusic();
    // The total of two covers both calls: neither mute nor unmute may pass silently, or crash,
    // when there is no music source.
    EXPECT_EQ(log().count("bgmAudio is not initialized!"), 2);
}

TEST_F(MySoundControllerTest, PlaySoundCutsThePreviousEffectAndPlaysTheFirstMatchOnly) {
    auto& controller = makeController({});
    // Two entries share a name but hold different clips, so the list of started clips shows which
    // of them was chosen.
    controller.additionalGameSounds = {{"TurnLeft", &clip("left", 1)},
                                       {"ButtonClick", &clip("click", 1)},
                                       {"ButtonClick", &clip("click-other", 1)}};
    AudioSource& effects = *controller.object().getComponent<AudioSource>();
    controller.PlaySound("TurnLeft", true);
    controller.PlaySound("ButtonClick", true);
    EXPECT_EQ(device->started, (std::vector<std::string>{"left", "click"}));
    EXPECT_EQ(device->voiceCount(), 1u) << "the second cut the first";
    EXPECT_EQ(effects.spatialBlend, 0);
    // The lower-case name matches nothing, so names are compared with case. The call still stops
    // the click that was playing and still applies its flag: true gave a blend of 0 above, false
    // gives 1.
    controller.PlaySound("buttonclick", false);
    EXPECT_EQ(device->voiceCount(), 0u) << "no match: stopped, nothing plays";
    EXPECT_EQ(effects.spatialBlend, 1);
}

TEST_F(MySoundControllerTest, PlaySoundAtLocationPlaysEveryMatchAtThatPoint) {
    auto& controller = makeController({});
    controller.additionalGameSounds = {{"coin", &clip("coin-a", 0.5)},
                                       {"cheer", &clip("cheer", 0.5)},
                                       {"coin", &clip("coin-b", 0.5)}};
    controller.PlaySoundAtLocation("coin", {3, 0, 4});
    EXPECT_EQ(device->started, (std::vector<std::string>{"coin-a", "coin-b"}));
    auto shots = engine().findAll<AudioSource>();
    int atPoint = 0;
    for (auto* s : shots) {
        // Exact comparison works because 3, 0 and 4 have exact float values. The name filter keeps
        // the controller's own source out of the count.
        if (s->object().name == "One shot audio" && s->transform().position() == Vec3{3, 0, 4}) ++atPoint;
    }
    EXPECT_EQ(atPoint, 2);
    advance(1);
    EXPECT_FALSE(engine().findObject("One shot audio")) << "gone once the clips ended";
}

TEST_F(MySoundControllerTest, MasterVolumeComesFromTheSavedKeyOrIsOne) {
    struct Case {
        std::optional<float> saved;
        float volume;
    } cases[] = {{std::nullopt, 1.0f}, {0.25f, 0.25f}};
    for (auto c : cases) {
        // Starts from 0.5, which neither case expects, so a pass means that the controller wrote
        // the volume. The case without a saved key must come first, because the key stored by the
        // second would remain.
        AudioListener::setVolume(0.5f);
        if (c.saved) Prefs::setFloat(keys::MasterVolume, *c.saved);
        makeController({});
        EXPECT_EQ(AudioListener::volume(), c.volume);
    }
}

}  // namespace
