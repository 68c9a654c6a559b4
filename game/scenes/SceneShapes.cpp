/*
 * Each helper adds one thing to an object, a posed child, a renderer or a collider, so a builder
 * makes the child first and then draws on it and gives it a body.
 */
#include "game/scenes/SceneShapes.h"

#include "engine/physics/BoxCollider.h"

namespace scene_shapes {

engine::Object& boxObject(engine::Object& parent, std::string name, const content::Box& box) {
    engine::Object& o = parent.createChild(std::move(name));
    // box.pos is the middle of the base, so half the height is added: a box 3 high at y 0 puts its
    // object at y 1.5.
    o.transform().setLocalPosition(box.pos + engine::Vec3{0, box.size.y / 2, 0});
    o.transform().setLocalRotation(engine::Quat::yawDegrees(box.yaw));
    return o;
}

engine::Object& child(engine::Object& parent, std::string name, engine::Vec3 at) {
    engine::Object& o = parent.createChild(std::move(name));
    o.transform().setLocalPosition(at);
    return o;
}

engine::MeshRenderer& draw(engine::Object& object, engine::MeshShape shape, engine::MaterialRef material) {
    return object.addComponent<engine::MeshRenderer>(shape, std::move(material));
}

void solid(engine::Object& object, engine::Vec3 size, engine::Vec3 center) {
    auto& box = object.addComponent<engine::BoxCollider>(size);
    box.setCenter(center);
}

void trigger(engine::Object& object, engine::Vec3 size) {
    object.addComponent<engine::BoxCollider>(size).setTrigger(true);
}

}  // namespace scene_shapes
