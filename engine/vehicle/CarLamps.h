#pragma once
// Lights a car model's lamps from its controller (on the same object) every frame: the
// tail lamps glow brighter while the car brakes, the reversing lamps while it drives
// in reverse.
#include "engine/core/Component.h"
#include "engine/graphics/ProceduralModels.h"

namespace engine {

class CarLamps : public Component {
public:
    CarLampMaterials lamps;

    void lateUpdate() override;
};

}  // namespace engine
