#pragma once
// Drives the active player vehicle from the virtual axes: "Vertical" forward is the
// throttle and backward the brake (which reverses at a standstill when the car allows
// it), "Horizontal" steers, Space pulls the handbrake.
#include "engine/core/Component.h"

namespace engine {

class KeyboardDriving : public Component {
public:
    void update() override;
};

}  // namespace engine
