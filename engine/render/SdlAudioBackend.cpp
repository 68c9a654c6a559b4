/*
 * Plays clips through SDL_mixer and gives each started sound a voice id that stays valid until it
 * is stopped, ends, or loses its channel to a newer sound. Two maps are kept in step: voices by
 * id, and the owner of each mixer channel. Finished voices are noticed in update, so it has to run
 * regularly. A clip with no loaded chunk becomes a voice without a channel, timed by a countdown.
 */
#include "engine/render/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kChannels = 32;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    // Asking for the device list first keeps the system's sound library from printing
    // its own errors when there is no device at all.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || SDL_GetNumAudioDevices(0) == 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // A missing device is not an SDL failure, so the error text is set here for the log line
        // below.
        if (SDL_WasInit(SDL_INIT_AUDIO) && SDL_GetNumAudioDevices(0) == 0) SDL_SetError("no output device");
        Log::warning(std::string("no sound device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::load(const AudioClip& clip) {
    // A clip without a path counts as loaded; play then finds no chunk and starts a silent voice.
    if (clip.path.empty() || chunks_.contains(clip.path)) return true;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
    if (!chunk) {
        Log::warning("sound file " + clip.path + " cannot be decoded: " + Mix_GetError());
        return false;
    }
    chunks_.emplace(clip.path, chunk);
    return true;
}

void SdlAudioBackend::apply(int channel, VoiceMix mix) {
    // A gain of 0.5 becomes volume 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(mix.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    float pan = std::clamp(mix.pan, -1.0f, 1.0f);
    // Equal at the centre, the far side fading out as the sound moves to one side.
    auto level = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Pan 0 gives 255 on both sides; pan 0.5 gives 128 left and 255 right, as the near side is
    // clamped at full.
    Mix_SetPanning(channel, level(1 - pan), level(1 + pan));
}

VoiceId SdlAudioBackend::play(const AudioClip& clip, bool loop, VoiceMix mix) {
    Voice v;
    v.loop = loop;
    auto chunk = chunks_.find(clip.path);
    if (chunk == chunks_.end()) {
        v.remaining = clip.length;
    } else {
        v.channel = Mix_PlayChannel(-1, chunk->second, loop ? -1 : 0);
        // Ids start at 1, so 0 can mean that nothing was started.
        if (v.channel < 0) return 0;  // every channel busy
        // The mixer may hand out a channel whose sound ended since the last update. Left in place,
        // the old voice would seem to play on, and stopping it would cut off the new sound.
        if (auto old = channelVoice_.find(v.channel); old != channelVoice_.end()) voices_.erase(old->second);
        channelVoice_[v.channel] = next_;
        apply(v.channel, mix);
        // An earlier pauseAll reached only the channels playing then.
        if (paused_) Mix_Pause(v.channel);
    }
    voices_.emplace(next_, v);
    return next_++;
}

void SdlAudioBackend::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (it->second.channel >= 0) {
        Mix_HaltChannel(it->second.channel);
        channelVoice_.erase(it->second.channel);
    }
    voices_.erase(it);
}

void SdlAudioBackend::setMix(VoiceId voice, VoiceMix mix) {
    auto it = voices_.find(voice);
    if (it != voices_.end() && it->second.channel >= 0) apply(it->second.channel, mix);
}

bool SdlAudioBackend::isPlaying(VoiceId voice) const { return voices_.contains(voice); }

void SdlAudioBackend::pauseAll(bool paused) {
    paused_ = paused;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

void SdlAudioBackend::update(float realSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        bool done = false;
        if (v.channel >= 0) {
            // A paused channel still counts as playing, so a pause ends no voice.
            done = !Mix_Playing(v.channel);
        } else if (!paused_ && !v.loop) {
            // A silent 0.05 s clip updated by 0.02 s ends on the third call; a looping one lasts
            // until stop.
            v.remaining -= realSeconds;
            done = v.remaining <= 0;
        }
        if (done) {
            if (v.channel >= 0) channelVoice_.erase(v.channel);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
