/*
 * Plays a scene's background music and its named effects. Effects go through a source on this
 * object or through clips played at a point, while StartMusic creates a separate object with its
 * own source for the music. From then on update picks the next track whenever that source falls
 * silent and sets the music volume. Until StartMusic has run with a non-empty playlist, bgmAudio
 * is null and the music methods do nothing but warn.
 */
#include "game/audio/MySoundController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/Keys.h"
#include "game/state/Settings.h"

using namespace engine;

namespace {
constexpr float kFlat = 0;
constexpr float kPositioned = 1;
}  // namespace

const Operations& MySoundController::operations() const {
    static const auto ops = Operations::of<MySoundController>({
        {"StartMusic", &MySoundController::StartMusic},
        {"MuteBackgroundMusic", &MySoundController::MuteBackgroundMusic},
        {"UnmuteBackgroundMusic", &MySoundController::UnmuteBackgroundMusic},
    });
    return ops;
}

void MySoundController::awake() {
    instance = this;
    audioSource = object().getComponent<AudioSource>();
    if (!audioSource) audioSource = &object().addComponent<AudioSource>();
    SetVolume();
    musicLevel = settings::musicVolume();
}

void MySoundController::start() {
    // With the other two settings nothing here starts the music; StartMusic has to be called,
    // directly or as a named operation.
    if (musicStart == MusicStart::Immediate) StartMusic();
}

void MySoundController::onDestroy() {
    // Cleared only while it still points here, since a controller that woke later may have taken
    // the place.
    if (instance == this) instance = nullptr;
}

void MySoundController::SetVolume() {
    AudioListener::setVolume(Prefs::hasKey(keys::MasterVolume) ? Prefs::getFloat(keys::MasterVolume) : 1.0f);
}

void MySoundController::StartMusic() {
    if (backgroundMusic.empty()) return;
    bgm = &object().engine().create("Background Music");
    bgmAudio = &bgm->addComponent<AudioSource>();
    // A single track loops by itself. With more, the source must be able to stop, as that is
    // update's signal to move on.
    bgmAudio->loop = trackCount() == 1;
    bgmAudio->spatialBlend = kFlat;
    bgmAudio->ignoreListenerVolume = true;
    if (playMode == PlayMode::Random) {
        PlayMusicTrack(object().engine().random().range(0, trackCount()));
    } else {
        PlayMusicTrack(0);
    }
}

void MySoundController::PlayMusicTrack(int index) {
    // The index is not checked, so callers must pass 0 to trackCount() - 1.
    bgmAudio->clip = backgroundMusic[index];
    bgmAudio->play();
    lastIndex = index;
}

void MySoundController::NewRandomTrack() {
    // Draws again until the track differs from the last one; with a single track that could never
    // happen, hence the count test in the loop.
    int index = object().engine().random().range(0, trackCount());
    while (trackCount() > 1 && index == lastIndex) index = object().engine().random().range(0, trackCount());
    PlayMusicTrack(index);
}

void MySoundController::update() {
    if (!bgmAudio) return;
    if (!bgmAudio->isPlaying()) {
        if (playMode == PlayMode::Random) {
            NewRandomTrack();
        } else {
            // Steps before playing: with three tracks the index goes 0, 1, 2, and then 3 wraps to
            // 0.
            if (++trackIndex >= trackCount()) trackIndex = 0;
            PlayMusicTrack(trackIndex);
        }
    }
    // Set every frame so that a change to either factor is heard at once: 0.5 times 0.4 plays at
    // 0.2.
    bgmAudio->volume = musicVolume * musicLevel;
}

void MySoundController::PlaySound(const std::string& name, bool sound2D) {
    audioSource->spatialBlend = sound2D ? kFlat : kPositioned;
    // Cuts off the effect still playing, even when no entry has the given name.
    audioSource->stop();
    for (const auto& entry : additionalGameSounds) {
        if (entry.soundName == name) {
            if (entry.sound) audioSource->playOneShot(*entry.sound);
            return;
        }
    }
}

void MySoundController::PlaySoundAtLocation(const std::string& name, Vec3 location) {
    audioSource->spatialBlend = kPositioned;
    for (const auto& entry : additionalGameSounds) {
        // Unlike PlaySound, this goes on after a match, so entries sharing a name all sound.
        if (entry.soundName == name && entry.sound) AudioSource::playClipAtPoint(*entry.sound, location);
    }
}

void MySoundController::PlayClip(const AudioClip& clip, Vec3 position, float volume, float minDistance) {
    AudioSource& source = AudioSource::playClipAtPoint(clip, position, volume);
    source.minDistance = minDistance;
}

void MySoundController::PlayDefaultSound(const AudioClip& c) {
    audioSource->spatialBlend = kFlat;
    audioSource->playOneShot(c);
}

void MySoundController::MuteBackgroundMusic() {
    if (bgmAudio) {
        Log::debug("Muting Background Music");
        bgm->setActive(false);
    } else {
        Log::warning("bgmAudio is not initialized!");
    }
}

void MySoundController::UnmuteBackgroundMusic() {
    if (bgmAudio) {
        bgm->setActive(true);
    } else {
        Log::warning("bgmAudio is not initialized!");
    }
}
