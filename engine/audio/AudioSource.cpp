/*
 * Turns a source's settings into backend voices and keeps their mix current. One main voice plays
 * the assigned clip, while one-shots are held in a list with their own volume scale. Enabling
 * registers the source with the audio system, whose frame step then calls refresh to drop ended
 * voices and recompute the rest, so changes to volume or position are heard while a clip plays.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioSource::onEnable() {
    AudioSystem::current().add(*this);
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    // Stops before unregistering, because a source outside the system's list is no longer
    // refreshed.
    stop();
    AudioSystem::current().remove(*this);
}

VoiceMix AudioSource::mix(float volumeScale) const {
    AudioSystem& audio = AudioSystem::current();
    AudioListener* ears = audio.listener();
    // Without a listener the voice is muted, not stopped, so it can become audible again at a
    // later refresh.
    if (!ears) return {0, 0};
    float blend = clamp01(spatialBlend);
    float gain = clamp01(volume) * volumeScale * (ignoreListenerVolume ? 1.0f : audio.masterVolume());
    float pan = 0;
    if (blend > 0) {
        Vec3 away = transform().position() - ears->transform().position();
        float d = std::clamp(away.length(), std::max(minDistance, 1e-3f), std::max(maxDistance, minDistance));
        // With minDistance 1, a source 4 units away gets fade 0.25; at blend 0.5 the gain is
        // multiplied by lerp(1, 0.25, 0.5) = 0.625, and the pan is half the sideways part of the
        // direction.
        float fade = std::min(1.0f, minDistance / d);
        gain *= lerp(1.0f, fade, blend);
        pan = blend * ears->transform().right().dot(away.normalized());
    }
    return {clamp01(gain), pan};
}

void AudioSource::play() {
    if (!isActiveAndEnabled() || !clip) return;
    AudioBackend& backend = AudioSystem::current().backend();
    if (main_) backend.stop(main_);
    main_ = backend.play(*clip, loop, mix(1));
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    // A voice id of 0 means the start failed, so nothing is stored; otherwise the scale is kept
    // because refresh needs it to recompute the gain.
    if (VoiceId v = AudioSystem::current().backend().play(oneShot, false, mix(volumeScale))) {
        oneShots_.emplace_back(v, volumeScale);
    }
}

void AudioSource::stop() {
    if (!Engine::exists()) return;
    AudioBackend& backend = AudioSystem::current().backend();
    if (main_) backend.stop(main_);
    for (auto [v, scale] : oneShots_) backend.stop(v);
    main_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (!isActiveAndEnabled()) return false;
    const AudioBackend& backend = AudioSystem::current().backend();
    if (main_ && backend.isPlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](auto& v) { return backend.isPlaying(v.first); });
}

void AudioSource::refresh() {
    AudioBackend& backend = AudioSystem::current().backend();
    if (main_ && !backend.isPlaying(main_)) main_ = 0;
    std::erase_if(oneShots_, [&](auto& v) { return !backend.isPlaying(v.first); });
    if (main_) backend.setMix(main_, mix(1));
    for (auto [v, scale] : oneShots_) backend.setMix(v, mix(scale));
}

AudioSource& AudioSource::playClipAtPoint(const AudioClip& clip, Vec3 position, float volume) {
    Object& o = Engine::current().create("One shot audio");
    o.transform().setPosition(position);
    auto& source = o.addComponent<AudioSource>();
    source.clip = &clip;
    source.spatialBlend = 1;
    source.volume = volume;
    // Marks the object for destruction by the system's frame step once the source no longer plays.
    source.temporary_ = true;
    source.play();
    return source;
}

}  // namespace engine
