#pragma once
// The sound of a scene: background music from a playlist, in order or at random, and
// named effects for the rest of the game. The controller that woke last is `instance`;
// it ends with its scene, and so does its music object.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

struct AdditionalGameSounds {
    std::string soundName;
    const engine::AudioClip* sound = nullptr;
};

class MySoundController : public engine::Component {
public:
    enum class PlayMode { Order = 0, Random = 1 };
    enum class MusicStart { Immediate = 0, BeforeCountdown = 1, AfterCountdown = 2 };

    static inline MySoundController* instance = nullptr;

    std::vector<AdditionalGameSounds> additionalGameSounds;
    MusicStart musicStart = MusicStart::Immediate;
    PlayMode playMode = PlayMode::Order;
    float musicVolume = 1;
    std::vector<const engine::AudioClip*> backgroundMusic;
    // Our own: the player's music volume (0..1), applied over `musicVolume`. The music
    // ignores the listener's master volume, which is the player's effects volume.
    float musicLevel = 1;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void PlaySound(const std::string& name, bool sound2D);
    void PlaySoundAtLocation(const std::string& name, engine::Vec3 location);
    void PlayClip(const engine::AudioClip& clip, engine::Vec3 position, float volume, float minDistance);
    void PlayDefaultSound(const engine::AudioClip& c);
    void StartMusic();
    void MuteBackgroundMusic();
    void UnmuteBackgroundMusic();
    void SetVolume();

    const engine::Operations& operations() const override;

private:
    void PlayMusicTrack(int index);
    void NewRandomTrack();
    int trackCount() const { return static_cast<int>(backgroundMusic.size()); }

    engine::AudioSource* audioSource = nullptr;  // the effects source on this object
    engine::AudioSource* bgmAudio = nullptr;
    int trackIndex = 0;
    int lastIndex = 0;
    engine::Object* bgm = nullptr;
};
