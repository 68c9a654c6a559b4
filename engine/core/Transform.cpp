/*
 * Derives world poses from local ones on demand and caches them. World-space setters convert into
 * the parent's frame, store a local value and call changed(), which drops the cached poses from
 * here down. The next read climbs to the nearest kept ancestor and refills on the way back.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {

void Transform::changed() {
    forgetWorld();
    owner_.noteMoved();
}

void Transform::forgetWorld() {
    if (!worldKept_) return;
    worldKept_ = false;
    for (Object* child : owner_.children()) child->transform().forgetWorld();
}

const Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

const Transform::World& Transform::world() const {
    if (worldKept_) return world_;
    if (const Transform* p = parent()) {
        // Asking the parent first makes it keep its pose too, so a kept pose has kept ancestors,
        // which forgetWorld() relies on to stop early.
        const World& up = p->world();
        // A parent at x = 10 with scale 2 and no rotation puts local x = 1 at 12.
        world_ = {up.position + up.rotation.rotate(localPosition_.scaled(up.scale)),
                  (up.rotation * localRotation_).normalized(), up.scale.scaled(localScale_)};
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldKept_ = true;
    return world_;
}

Vec3 Transform::position() const { return world().position; }

Quat Transform::rotation() const { return world().rotation; }

Vec3 Transform::lossyScale() const { return world().scale; }

Vec3 Transform::transformPoint(Vec3 local) const {
    return position() + rotation().rotate(local.scaled(lossyScale()));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 local = rotation().inverse().rotate(world - position());
    // A zero scale cannot be undone, so that axis yields 0 instead of dividing by zero.
    return {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0,
            s.z != 0 ? local.z / s.z : 0};
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    changed();
}

void Transform::setRotation(Quat world) {
    const Transform* p = parent();
    localRotation_ = (p ? p->rotation().inverse() * world : world).normalized();
    changed();
}

void Transform::setPose(Vec3 worldPosition, Quat worldRotation) {
    setPosition(worldPosition);
    setRotation(worldRotation);
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float radians) {
    Quat q = Quat::axisAngle(axis, radians);
    // This leaves the rotation alone, so the next line still turns the old one.
    setPosition(point + q.rotate(position() - point));
    setRotation(q * rotation());
}

}  // namespace engine
