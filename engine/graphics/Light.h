#pragma once
// A light source: the sun (directional, along the object's forward axis) or a lamp.
#include "engine/core/Component.h"

namespace engine {

class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };
    Type type = Type::Directional;
    Color color{1, 0.97f, 0.9f, 1};
    float intensity = 1.0f;
    float range = 15.0f;       // point and spot
    float spotAngle = 60.0f;   // degrees
    bool shadows = true;       // directional only
};

}  // namespace engine
