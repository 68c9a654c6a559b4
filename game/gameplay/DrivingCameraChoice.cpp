/*
 * Shows the stored view at start; each camera action then steps to the next view, shows it and
 * stores it. Changes go through show(), which keeps view_, the lens and the follow pose in step.
 */
#include "game/gameplay/DrivingCameraChoice.h"

#include "engine/core/Engine.h"

using namespace engine;
using settings::CameraView;

namespace {

// A driver's eyes: over the bonnet, not behind it.
constexpr Vec3 kDriverEyes{0, 1.4f, 0.2f};

struct Lens {
    FollowCamera::View view;
    float fieldOfView;
    float nearClip;
};

// Chase also serves as the fallback for a value that matches no case.
Lens lensOf(CameraView view) {
    switch (view) {
    case CameraView::TopDown: return {FollowCamera::View::TopDown, 50, 0.3f};
    case CameraView::Bonnet: return {FollowCamera::View::Bonnet, 70, 0.05f};
    case CameraView::Chase: break;
    }
    return {FollowCamera::View::Chase, 55, 0.1f};
}

}  // namespace

const Operations& DrivingCameraChoice::operations() const {
    static const auto ops = Operations::of<DrivingCameraChoice>({{"CycleCamera", &DrivingCameraChoice::CycleCamera}});
    return ops;
}

void DrivingCameraChoice::start() { show(settings::cameraView()); }

void DrivingCameraChoice::update() {
    if (object().engine().input().actionPressed(Action::Camera)) CycleCamera();
}

// show() must come before the store, because it moves view_ on to the new view.
void DrivingCameraChoice::CycleCamera() {
    show(settings::nextCameraView(view_));
    settings::setCameraView(view_);
}

void DrivingCameraChoice::show(CameraView view) {
    view_ = view;
    const Lens lens = lensOf(view);
    if (camera) {
        camera->fieldOfView = lens.fieldOfView;
        camera->nearClip = lens.nearClip;
    }
    if (follow) {
        follow->view = lens.view;
        follow->bonnetOffset = kDriverEyes;
        // Comes last so that the snap works from the new view and offset.
        follow->snap();
    }
}
