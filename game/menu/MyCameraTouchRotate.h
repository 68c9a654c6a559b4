#pragma once
// Drag to turn the showroom display: while the player drags, the display turns about
// the world's up axis against the drag, the menu's overlay hides and the camera zooms
// in; on release the camera zooms back out. A constant spin may run besides.
#include "engine/core/Component.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/PointerHandlers.h"

class MyCameraTouchRotate : public engine::Component, public engine::DragHandler {
public:
    engine::Camera* MainCamera = nullptr;
    float rotSpeed = 10;
    float rotX = 0;
    engine::Vec3 Rotation{};
    float Speed = 0;

    static constexpr float kDragFieldOfView = 80;
    static constexpr float kRestFieldOfView = 100;

    void start() override;
    void update() override;
    void onDisable() override { dragging_ = false; }

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& /*event*/) override {}
    void onEndDrag(const engine::PointerEvent& event) override;

private:
    void dragStep();
    static void showMenuOverlay(bool show);
    bool dragging_ = false;
};
