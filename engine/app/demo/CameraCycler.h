#pragma once
// C switches between cameras: only the chosen one is enabled, so it is the one drawn.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera;

class CameraCycler : public Component {
public:
    std::vector<Camera*> cameras;

    void select(std::size_t index);
    std::size_t selected() const { return selected_; }

    void start() override { select(0); }
    void update() override;

private:
    std::size_t selected_ = 0;
};

}  // namespace engine
