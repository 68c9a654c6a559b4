/*
 * Scales the turn by frame time, keeping its speed independent of frame rate.
 */
#include "game/menu/AnyObjectRotationScript.h"

#include "engine/core/Engine.h"
#include "game/menu/LocalSpin.h"

void AnyObjectRotationScript::update() {
    menu::spinLocal(transform(), Rotation * Speed * engine::Time::deltaTime());
}
