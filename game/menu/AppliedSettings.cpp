/*
 * Carries settings between the store, the running engine and the scene's sound controller. The
 * volume setters write first and then read the stored value back, so what is heard matches what a
 * later applyAll would load. Key changes go the other way, from the live bindings to the store.
 */
#include "game/menu/AppliedSettings.h"

#include "engine/audio/AudioListener.h"
#include "engine/graphics/RenderQuality.h"
#include "game/audio/MySoundController.h"

namespace applied_settings {

namespace {

// Low drops distant scenery and surface detail; the other qualities differ here only in shadow map
// size.
void applyQuality(engine::Engine& engine, settings::Quality quality) {
    auto& q = engine::RenderQuality::of(engine);
    q.shadowMapSize = settings::shadowMapSize(quality);
    q.distantScenery = quality != settings::Quality::Low;
    q.surfaceDetail = quality != settings::Quality::Low;
}

}  // namespace

void applyAll(engine::Engine& engine) {
    engine::AudioListener::setVolume(settings::effectsVolume());
    if (auto* sound = MySoundController::instance) sound->musicLevel = settings::musicVolume();
    // With no stored quality the renderer keeps the values it has.
    if (auto q = settings::quality()) applyQuality(engine, *q);
    settings::loadBindings(engine.input().bindings());
}

void setMusicVolume(float volume) {
    settings::setMusicVolume(volume);
    if (auto* sound = MySoundController::instance) sound->musicLevel = settings::musicVolume();
}

void setEffectsVolume(float volume) {
    settings::setEffectsVolume(volume);
    engine::AudioListener::setVolume(settings::effectsVolume());
}

void setQuality(engine::Engine& engine, settings::Quality quality) {
    settings::setQuality(quality);
    applyQuality(engine, quality);
}

bool bind(engine::Engine& engine, engine::Action action, engine::BindingSlot slot, engine::Key key) {
    // A refused key returns before the store is written, leaving the saved bindings as they were.
    if (!engine.input().bindings().bind(action, slot, key)) return false;
    settings::storeBindings(engine.input().bindings());
    return true;
}

void unbind(engine::Engine& engine, engine::Action action, engine::BindingSlot slot) {
    engine.input().bindings().unbind(action, slot);
    settings::storeBindings(engine.input().bindings());
}

void resetBindings(engine::Engine& engine) {
    engine.input().bindings().resetToDefaults();
    settings::storeBindings(engine.input().bindings());
}

}  // namespace applied_settings
