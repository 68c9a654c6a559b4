#pragma once
// The audio model's backend on SDL2_mixer: each clip's WAV file is loaded once, each
// voice plays on a mixer channel with its gain as the channel volume and its pan as
// left/right levels. A clip without a file plays as a silent voice that keeps time.
// open() fails (one log line) when there is no sound device; the game then stays on
// the silent backend.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // The backend on the default sound device, or null when none opens.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;

    bool load(const AudioClip& clip) override;
    VoiceId play(const AudioClip& clip, bool loop, VoiceMix mix) override;
    void stop(VoiceId voice) override;
    void setMix(VoiceId voice, VoiceMix mix) override;
    bool isPlaying(VoiceId voice) const override;
    void pauseAll(bool paused) override;
    void update(float realSeconds) override;

private:
    SdlAudioBackend() = default;
    struct Voice {
        int channel = -1;      // -1: silent voice
        double remaining = 0;  // silent voices: seconds left
        bool loop = false;
    };
    void apply(int channel, VoiceMix mix);

    std::map<std::string, Mix_Chunk*> chunks_;  // by file
    std::map<VoiceId, Voice> voices_;
    std::map<int, VoiceId> channelVoice_;  // which voice owns a channel now
    VoiceId next_ = 1;
    bool paused_ = false;
};

}  // namespace engine
