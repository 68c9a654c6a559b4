#pragma once
// Small building blocks of scene geometry: objects posed from a level box, drawn shapes
// and solid or trigger boxes.
#include <string>

#include "engine/core/Object.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/content/LevelData.h"

namespace scene_shapes {

// A child of `parent` at the centre of `box`, turned by its yaw.
engine::Object& boxObject(engine::Object& parent, std::string name, const content::Box& box);
// A child at a local position.
engine::Object& child(engine::Object& parent, std::string name, engine::Vec3 at = {});
// Draws `shape` with `material` on `object`.
engine::MeshRenderer& draw(engine::Object& object, engine::MeshShape shape, engine::MaterialRef material);
// A solid box collider of `size` (centred on the object unless `center` is given).
void solid(engine::Object& object, engine::Vec3 size, engine::Vec3 center = {});
// A trigger box collider of `size`.
void trigger(engine::Object& object, engine::Vec3 size);

}  // namespace scene_shapes
