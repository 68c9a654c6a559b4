#include "engine/app/demo/CameraCycler.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/vehicle/FollowCamera.h"

namespace engine {

void CameraCycler::select(std::size_t index) {
    if (cameras.empty()) return;
    selected_ = index % cameras.size();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        bool on = i == selected_;
        cameras[i]->setEnabled(on);
        if (auto* follow = cameras[i]->object().getComponent<FollowCamera>()) {
            follow->setEnabled(on);
            if (on) follow->snap();
        }
    }
}

void CameraCycler::update() {
    if (object().engine().input().keyPressed(Key::C)) select(selected_ + 1);
}

}  // namespace engine
