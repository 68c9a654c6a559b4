#pragma once
// The player's settings put into the running game: each setter stores the setting
// (game/state/Settings.h) and applies it at once, wherever it shows. Volumes reach the
// listener and the scene's music, the quality the renderer's shadow map, the bindings
// the input. Camera and aids are read by the driving scene as it starts.
#include "engine/core/Engine.h"
#include "game/state/Settings.h"

namespace applied_settings {

// Everything stored, into the engine: at start-up, before the first scene.
void applyAll(engine::Engine& engine);

void setMusicVolume(float volume);
void setEffectsVolume(float volume);
void setQuality(engine::Engine& engine, settings::Quality quality);
// Binds `key` (swapping it away from the slot that held it) and stores every slot;
// false when the key cannot go there.
bool bind(engine::Engine& engine, engine::Action action, engine::BindingSlot slot, engine::Key key);
void unbind(engine::Engine& engine, engine::Action action, engine::BindingSlot slot);
void resetBindings(engine::Engine& engine);

}  // namespace applied_settings
