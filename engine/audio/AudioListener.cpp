/*
 * Forwards to the current engine's audio system, which holds the master volume and the list of
 * enabled listeners; enabling and disabling keep that list in step, and application pauses go
 * straight to the backend.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() { return AudioSystem::current().masterVolume(); }
void AudioListener::setVolume(float volume) { AudioSystem::current().setMasterVolume(volume); }

void AudioListener::onEnable() { AudioSystem::current().addListener(*this); }
void AudioListener::onDisable() { AudioSystem::current().removeListener(*this); }
void AudioListener::onApplicationPause(bool paused) { AudioSystem::current().backend().pauseAll(paused); }

}  // namespace engine
