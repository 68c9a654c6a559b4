#pragma once
// The player's settings as the saved game keeps them, read with their defaults and
// written at once: the music and effects volumes, the driving camera, the driving aids,
// the graphics quality and the bound keys. What each setting changes in the running
// game is applied elsewhere (game/menu/AppliedSettings.h).
#include <optional>
#include <string>

#include "engine/core/InputBindings.h"

namespace settings {

// Volumes 0..1: the effects volume is the listener's "MasterVolume".
float musicVolume();
void setMusicVolume(float volume);
float effectsVolume();
void setEffectsVolume(float volume);

enum class CameraView { Chase = 0, TopDown = 1, Bonnet = 2 };
inline constexpr int kCameraViewCount = 3;
CameraView cameraView();  // a stored value outside 0..2 reads as the chase view
void setCameraView(CameraView view);
CameraView nextCameraView(CameraView view);

enum class Aid { GuideLines, Sensors, Beeps };
bool aidOn(Aid aid);  // every aid is on until turned off
void setAid(Aid aid, bool on);

enum class Quality { Low = 0, Medium = 1, High = 2 };
// The stored quality; none until the player chose one (the command line's shadow
// map holds until then).
std::optional<Quality> quality();
void setQuality(Quality quality);
// Shadow map size in pixels for a quality; 0 at Low (no shadows).
int shadowMapSize(Quality quality);

// The saved-game key of a binding slot.
std::string bindingKey(engine::Action action, engine::BindingSlot slot);
// Every stored binding into `bindings` (absent slots keep their defaults; a stored
// name that is no key, or a key that cannot go there, is skipped with a log line).
void loadBindings(engine::InputBindings& bindings);
// Every slot of `bindings` into the saved game, in one commit.
void storeBindings(const engine::InputBindings& bindings);

}  // namespace settings
