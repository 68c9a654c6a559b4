#pragma once
// The player's driving camera: chase, top-down or bonnet. The bound camera key (C), its
// pad button or the on-screen button (CycleCamera) move on to the next view; the choice
// is stored and kept across levels and restarts. It only poses the driving camera: a
// cut-scene camera of higher depth still takes over while it runs.
#include "engine/core/Component.h"
#include "engine/graphics/Camera.h"
#include "engine/vehicle/FollowCamera.h"
#include "game/state/Settings.h"

class DrivingCameraChoice : public engine::Component {
public:
    engine::FollowCamera* follow = nullptr;  // the driving camera, set in the scene
    engine::Camera* camera = nullptr;

    settings::CameraView view() const { return view_; }
    void show(settings::CameraView view);
    void CycleCamera();

    void start() override;
    void update() override;
    const engine::Operations& operations() const override;

private:
    settings::CameraView view_ = settings::CameraView::Chase;
};
