#pragma once
// A driving-screen widget that presses one of the vehicle package's driving buttons
// while the pointer holds it.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/vehicle/DrivingButtons.h"

class DrivingButtonPad : public engine::Component, public engine::PointerPressHandler {
public:
    engine::DrivingButtons* buttons = nullptr;
    engine::DrivingButton button = engine::DrivingButton::Throttle;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onDisable() override;
};
