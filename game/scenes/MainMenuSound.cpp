/*
 * Creates one object carrying an audio source and a sound controller, then gives the controller
 * two named effects and a three-track playlist set to play in order.
 */
#include "game/scenes/MainMenuSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/audio/MySoundController.h"

using namespace engine;

MySoundController& buildMainMenuSound(Engine& engine) {
    AudioSystem& audio = AudioSystem::current();
    Object& o = engine.create("SoundController");
    o.addComponent<AudioSource>();
    auto& sounds = o.addComponent<MySoundController>();
    for (const char* effect : {"ButtonClick", "Achievement"}) {
        // The controller keeps the clip's address, so the clip must outlive it.
        sounds.additionalGameSounds.push_back({effect, &audio.clip(effect)});
    }
    for (const char* track : {"Music1", "Music2", "Music3"}) sounds.backgroundMusic.push_back(&audio.clip(track));
    sounds.playMode = MySoundController::PlayMode::Order;
    return sounds;
}
