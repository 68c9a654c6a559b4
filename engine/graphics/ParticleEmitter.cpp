/*
 * Adds up scaled frame time from the zero set in onEnable.
 */
#include "engine/graphics/ParticleEmitter.h"

#include "engine/core/Engine.h"

namespace engine {

void ParticleEmitter::update() { age_ += Time::deltaTime(); }

}  // namespace engine
