#pragma once
// Local pose relative to the parent object, and the world pose derived from it. The
// world pose is kept once worked out, until this object's or an ancestor's pose changes.
#include "engine/core/Math.h"

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        changed();
    }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        changed();
    }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        changed();
    }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    void setPose(Vec3 worldPosition, Quat worldRotation);

    Vec3 forward() const { return rotation().rotate(Vec3::forward()); }
    Vec3 right() const { return rotation().rotate(Vec3::right()); }
    Vec3 up() const { return rotation().rotate(Vec3::up()); }

    // Maps a point between this transform's local space and the world.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // Turns about an axis through a point, in world space.
    void rotateAround(Vec3 point, Vec3 axis, float radians);

    Object& object() const { return owner_; }

private:
    friend class Object;
    struct World {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    const Transform* parent() const;
    const World& world() const;
    // Forgets the kept world poses of this object and its descendants. A descendant's is
    // never kept while an ancestor's is not, so the walk stops at one already forgotten.
    void forgetWorld();
    // Forgets the world pose and tells the engine this object moved (when something
    // keeps count of moves).
    void changed();
    Object& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::one();
    mutable World world_{};
    mutable bool worldKept_ = false;
};

}  // namespace engine
