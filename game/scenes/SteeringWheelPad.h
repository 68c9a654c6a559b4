#pragma once
// The driving screen's wheel picture as a touch surface: a press and drag on it turn
// the vehicle package's steering wheel around the picture's centre.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/vehicle/SteeringWheel.h"

class SteeringWheelPad : public engine::Component,
                         public engine::PointerPressHandler,
                         public engine::DragHandler {
public:
    engine::SteeringWheel* wheel = nullptr;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onDisable() override;

private:
    void centreWheel();
};
