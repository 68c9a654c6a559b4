#pragma once
// Plays clips from its object. `play` plays `clip` (again from the start if it was
// playing); `playOneShot` adds a voice that overlaps whatever plays; `stop` ends them
// all. A source is silent while its object is inactive or it is disabled: it stops,
// refuses to play, and reports that it is not playing. With spatial blend 0 a sound is
// flat; at 1 it fades with distance from the listener beyond `minDistance` (gain
// minDistance / distance, no further fade past `maxDistance`) and pans to its side.
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

struct AudioClip;

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;  // play `clip` whenever the source becomes active
    float volume = 1;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    // Heard at its own volume whatever the listener's master volume (music that the
    // player sets apart from the effects).
    bool ignoreListenerVolume = false;

    void play();
    void stop();
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1);
    // True while any voice of this source sounds.
    bool isPlaying() const;

    // Plays a clip once from a temporary source at a world position (spatial blend 1);
    // the object, "One shot audio", is destroyed when the clip has ended.
    static AudioSource& playClipAtPoint(const AudioClip& clip, Vec3 position, float volume = 1);

    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    VoiceMix mix(float volumeScale) const;
    // Drops voices that ended and sets the mix of the others.
    void refresh();
    VoiceId main_ = 0;
    std::vector<std::pair<VoiceId, float>> oneShots_;  // voice, volume scale
    bool temporary_ = false;
};

}  // namespace engine
