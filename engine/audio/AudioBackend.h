#pragma once
// What the audio model asks of a sound device. A voice is one playing instance of a
// clip; the model sets each voice's final gain (source volume, master volume and
// distance already applied) and its stereo pan every frame. The null backend keeps
// only time; the device backend plays the clip's file.
#include <cstdint>

namespace engine {

struct AudioClip;

using VoiceId = std::uint64_t;  // 0 is no voice

struct VoiceMix {
    float gain = 1;  // 0..1
    float pan = 0;   // -1 left .. 1 right
    bool operator==(const VoiceMix&) const = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Gets a clip ready to play; false when it cannot be played (the model logs it).
    virtual bool load(const AudioClip& clip) = 0;
    // Starts a voice; 0 when it could not start.
    virtual VoiceId play(const AudioClip& clip, bool loop, VoiceMix mix) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setMix(VoiceId voice, VoiceMix mix) = 0;
    // False once a voice has ended or was stopped.
    virtual bool isPlaying(VoiceId voice) const = 0;
    // While the application is in the background.
    virtual void pauseAll(bool paused) = 0;
    // Once per frame, with the frame's wall-clock seconds.
    virtual void update(float realSeconds) = 0;
};

}  // namespace engine
