/*
 * Plays clips through sources and checks which voices sound, for how long and at what gain and
 * pan. A null backend stands in for real output, so the tests can count voices and read their mix
 * while the engine's clock decides when a clip has ended. Most tests share one listener, one
 * source and one clip of half a second. A second fixture writes real WAV files to a temporary
 * directory to test how a clip gets its length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class AudioTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because everything below needs its engine.
        EngineFixture::SetUp();
        Object& camera = engine().create("Main Camera");
        listener = &camera.addComponent<AudioListener>();
        // A clip defined with its length needs no file; the times in the tests are chosen around
        // these 0.5 s.
        cheer = &AudioSystem::current().defineClip("cheeringCrowed", 0.5);
        source = &engine().create("Manager").addComponent<AudioSource>();
    }
    // The cast is unchecked, so it holds just as long as the fixture's engine runs on the null
    // backend.
    NullAudioBackend& backend() { return static_cast<NullAudioBackend&>(AudioSystem::current().backend()); }

    AudioListener* listener = nullptr;
    const AudioClip* cheer = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, AClipStopsPlayingOnceItsLengthHasPassed) {
    source->clip = cheer;
    source->play();
    EXPECT_TRUE(source->isPlaying());
    advance(0.4);
    EXPECT_TRUE(source->isPlaying());
    advance(0.2);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->play();
    // Four times the clip's length, so a clip that did not repeat would be long over.
    advance(2.0);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ClipsKeepWallClockTimeWhenTheGameIsPaused) {
    source->clip = cheer;
    source->play();
    // Stops game time, yet the clip still ends after its 0.5 s: sound follows real time.
    Time::setTimeScale(0);
    advance(0.6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsThemAll) {
    source->playOneShot(*cheer);
    advance(0.25);
    source->playOneShot(*cheer);
    EXPECT_EQ(backend().voiceCount(), 2u);
    // The time is now 0.6 s. The first one-shot ended at 0.5, and the second, started at 0.25,
    // lasts until 0.75.
    advance(0.35);  // the first has ended, the second plays on
    EXPECT_EQ(backend().voiceCount(), 1u);
    EXPECT_TRUE(source->isPlaying());

    source->playOneShot(*cheer);
    source->clip = cheer;
    source->play();
    source->play();  // plays the clip again from the start, once
    // Two one-shots and one clip voice. The second play replaces the clip's own voice, whereas
    // one-shots add up.
    EXPECT_EQ(backend().voiceCount(), 3u);
    source->stop();
    EXPECT_EQ(backend().voiceCount(), 0u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AnInactiveSourceIsSilentAndRefusesToPlay) {
    source->clip = cheer;
    source->loop = true;
    source->play();
    source->object().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend().voiceCount(), 0u);
    // A refused play starts no voice and needs no check by the caller.
    source->play();
    EXPECT_EQ(backend().voiceCount(), 0u);
    source->object().setActive(true);
    source->play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, PlayAtPositionUsesATemporarySourceThatGoesWhenTheClipEnds) {
    AudioSource& temp = AudioSource::playClipAtPoint(*cheer, {0, 0, 10}, 0.8f);
    EXPECT_EQ(temp.object().name, "One shot audio");
    EXPECT_EQ(temp.spatialBlend, 1);
    EXPECT_NE(engine().findObject("One shot audio"), nullptr);
    // At 0.3 s the clip is still playing; at 0.6 s it has ended and its object is gone, so the
    // reference above must not be used after that.
    advance(0.3);
    EXPECT_NE(engine().findObject("One shot audio"), nullptr);
    advance(0.3);
    EXPECT_EQ(engine().findObject("One shot audio"), nullptr);
}

TEST_F(AudioTest, GainFollowsVolumeMasterVolumeDistanceAndTheListener) {
    AudioListener::setVolume(0.5f);
    source->volume = 0.8f;
    source->playOneShot(*cheer);
    // The mix is read after a frame has run, so that it reflects the volumes set above: 0.5 * 0.8
    // = 0.4.
    frames(1);
    EXPECT_FLOAT_EQ(backend().mixOf(backend().lastStarted()).gain, 0.4f);

    // Values above 1 are held at 1. This also restores full master volume, on which the gains in
    // the table below rely.
    AudioListener::setVolume(7);
    EXPECT_EQ(AudioListener::volume(), 1);

    // Beyond the minimum distance the gain is that distance divided by the real one, and the blend
    // mixes it with the flat gain of 1. At distance 8 with a blend of 0.5 this gives 0.5 * 1 + 0.5
    // * 2 / 8 = 0.625. A source straight ahead has no pan.
    struct Case { float blend; Vec3 at; float gain, pan; } cases[] = {
        {0, {10, 0, 0}, 1, 0},      // flat: distance does not matter
        {1, {1, 0, 0}, 1, 1},       // inside the minimum distance, on the right
        {1, {-8, 0, 0}, 0.25f, -1}, // 2 / 8, on the left
        {0.5f, {0, 0, 8}, 0.625f, 0},
    };
    for (auto c : cases) {
        Object& o = engine().create("Horn");
        o.transform().setPosition(c.at);
        auto& s = o.addComponent<AudioSource>();
        s.spatialBlend = c.blend;
        s.minDistance = 2;
        s.clip = cheer;
        s.play();
        frames(1);
        VoiceId voice = backend().lastStarted();
        EXPECT_NEAR(backend().mixOf(voice).gain, c.gain, 1e-4) << c.blend << " " << c.at.x;
        EXPECT_NEAR(backend().mixOf(voice).pan, c.pan, 1e-4) << c.blend << " " << c.at.x;
        // Removes the horn before the next case, so that lastStarted and the mix belong to one
        // source at a time.
        o.destroy();
        frames(1);
    }

    source->playOneShot(*cheer);
    listener->setEnabled(false);  // nobody listening: silent, yet it plays on
    frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(backend().isPlaying(backend().lastStarted()));
    EXPECT_EQ(backend().mixOf(backend().lastStarted()).gain, 0);
}

class ClipFileTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The test's name is part of the path, so tests with different names do not share files.
        dir = std::filesystem::temp_directory_path() /
              ("bayline-sounds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        AudioSystem::current().setSoundDirectory(dir);
    }
    void TearDown() override {
        // The directory goes with all its files after each test, so no sound is left for the next
        // one to find.
        std::filesystem::remove_all(dir);
        AudioTest::TearDown();
    }
    // A 16-bit mono PCM file of `samples` samples at 22050 Hz.
    void writeWav(const std::string& name, std::uint32_t samples) {
        std::ofstream out(dir / (name + ".wav"), std::ios::binary);
        // Writes the integer as it lies in memory, which matches the little-endian WAV format on a
        // little-endian machine.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        std::uint32_t bytes = samples * 2;
        // The RIFF size counts all that follows its own 8 bytes: 4 for WAVE, 24 for the format
        // chunk, 12 for LIST and 8 for the data header, which makes 48 plus the samples.
        out.write("RIFF", 4), u32(36 + 4 + 8 + bytes), out.write("WAVE", 4);
        // These fields must agree with each other: 22050 samples a second at 2 bytes each give the
        // byte rate of 44100.
        out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
        out.write("LIST", 4), u32(4), out.write("INFO", 4);  // a chunk to skip
        out.write("data", 4), u32(bytes);
        out << std::string(bytes, '\0');
    }
    std::filesystem::path dir;
};

TEST_F(ClipFileTest, ClipLengthComesFromTheWavHeaderOrTheGivenLength) {
    // 11025 samples at 22050 Hz last 0.5 s.
    writeWav("ButtonClick", 11025);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // clip is looked up.
    std::ofstream(dir / "Broken.wav") << "not a sound";

    const AudioClip& click = AudioSystem::current().clip("ButtonClick");
    EXPECT_DOUBLE_EQ(click.length, 0.5);
    EXPECT_EQ(click.path, (dir / "ButtonClick.wav").string());
    // The same address shows that a second lookup returns the clip already held and does not read
    // the file again.
    EXPECT_EQ(&AudioSystem::current().clip("ButtonClick"), &click);

    // When the file is absent or unreadable as WAV, the length given by the caller is used and the
    // reason is logged, so the game still gets a usable clip.
    EXPECT_DOUBLE_EQ(AudioSystem::current().clip("Missing", 1.5).length, 1.5);
    EXPECT_TRUE(log().contains("sound 'Missing': " + (dir / "Missing.wav").string() + " not found"));
    EXPECT_DOUBLE_EQ(AudioSystem::current().clip("Broken", 2).length, 2);
    EXPECT_TRUE(log().contains((dir / "Broken.wav").string() + ": not a WAV file (no RIFF/WAVE header)"));
}

}  // namespace
