/*
 * Owns the backend, the clips by name and the master volume, and tracks the enabled sources and
 * listeners. Clips are looked up or created on request and loaded into the backend as they are
 * stored. Each frame step advances the backend first, so that voices ending in this frame are
 * already gone when the sources refresh.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::current() {
    Engine& e = Engine::current();
    if (auto* s = e.system<AudioSystem>()) return *s;
    return e.addSystem<AudioSystem>(e);
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Voice ids belong to the backend that issued them, so the sources must drop theirs before it
    // is replaced. A null argument installs the silent backend, which keeps backend_ non-null.
    for (AudioSource* s : sources_) s->stop();
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    for (const auto& [name, clip] : clips_) {
        if (!backend_->load(*clip)) Log::error("sound '" + name + "' cannot be played");
    }
}

const AudioClip& AudioSystem::store(AudioClip clip) {
    // The name is copied first because the clip is moved into its slot and the error message still
    // needs it.
    std::string name = clip.name;
    auto& slot = clips_[name];
    slot = std::make_unique<AudioClip>(std::move(clip));
    if (!backend_->load(*slot)) Log::error("sound '" + name + "' cannot be played");
    return *slot;
}

const AudioClip& AudioSystem::clip(const std::string& name, double fallbackLength) {
    // A clip stored with a fallback length is found here too, so a missing file is looked for and
    // logged once, and a later call's fallbackLength has no effect.
    if (auto it = clips_.find(name); it != clips_.end()) return *it->second;
    std::filesystem::path file = soundDirectory_ / (name + ".wav");
    if (!std::filesystem::exists(file)) {
        Log::warning("sound '" + name + "': " + file.string() + " not found");
        return store({name, {}, fallbackLength});
    }
    WavLength wav = readWavLength(file);
    if (!wav.ok) {
        Log::error(file.string() + ": " + wav.error);
        return store({name, {}, fallbackLength});
    }
    return store({name, file.string(), wav.seconds});
}

const AudioClip& AudioSystem::defineClip(const std::string& name, double length) { return store({name, {}, length}); }

// NaN is turned into 0 before it can reach the gain calculations.
void AudioSystem::setMasterVolume(float volume) { masterVolume_ = std::isnan(volume) ? 0.0f : clamp01(volume); }

// Listeners are appended when enabled, so disabling the last one hands hearing back to the one
// before it.
AudioListener* AudioSystem::listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

void AudioSystem::remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::removeListener(AudioListener& listener) { std::erase(listeners_, &listener); }

void AudioSystem::frameStep(float) {
    backend_->update(engine_.clock().unscaledDeltaTime);
    // Walks a copy, so that sources added or removed during the loop cannot invalidate the
    // iteration.
    auto snapshot = sources_;
    for (AudioSource* s : snapshot) {
        s->refresh();
        if (s->temporary_ && !s->isPlaying()) s->object().destroy();
    }
}

}  // namespace engine
