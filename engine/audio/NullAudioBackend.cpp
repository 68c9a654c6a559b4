/*
 * Simulates playback by counting elapsed seconds for each voice. Voices are removed when stopped
 * or when an update finds them finished, so being in the map is what counts as playing.
 */
#include "engine/audio/NullAudioBackend.h"

#include <iterator>

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId NullAudioBackend::play(const AudioClip& clip, bool loop, VoiceMix mix) {
    VoiceId id = next_++;
    // A clip of length 0 is never looped, so it ends at the next unpaused update instead of
    // staying forever.
    voices_[id] = {clip.length, 0, loop && clip.length > 0, mix};
    return id;
}

void NullAudioBackend::setMix(VoiceId voice, VoiceMix mix) {
    // A voice that has already ended is ignored, not created anew.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.mix = mix;
}

VoiceMix NullAudioBackend::mixOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? VoiceMix{0, 0} : it->second.mix;
}

void NullAudioBackend::update(float realSeconds) {
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.elapsed += realSeconds;
        // Within a microsecond of the end counts as the end, so float frame times add up.
        it = !v.loop && v.elapsed >= v.length - 1e-6 ? voices_.erase(it) : std::next(it);
    }
}

}  // namespace engine
