#pragma once
// A backend without a device: voices keep time, so a clip ends once its length has
// passed, and the mix set on each voice can be read back.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    bool load(const AudioClip&) override { return true; }
    VoiceId play(const AudioClip& clip, bool loop, VoiceMix mix) override;
    void stop(VoiceId voice) override { voices_.erase(voice); }
    void setMix(VoiceId voice, VoiceMix mix) override;
    bool isPlaying(VoiceId voice) const override { return voices_.contains(voice); }
    void pauseAll(bool paused) override { paused_ = paused; }
    void update(float realSeconds) override;

    std::size_t voiceCount() const { return voices_.size(); }
    VoiceMix mixOf(VoiceId voice) const;
    VoiceId lastStarted() const { return next_ - 1; }

private:
    struct Voice {
        double length;
        double elapsed;
        bool loop;
        VoiceMix mix;
    };
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    bool paused_ = false;
};

}  // namespace engine
