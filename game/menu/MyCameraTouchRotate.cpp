/*
 * Turns its own object while a drag lasts and eases the camera's field of view. onBeginDrag only
 * raises a flag, update does the turning each frame while it is up, and onEndDrag restores the
 * field of view and the overlay in one step.
 */
#include "game/menu/MyCameraTouchRotate.h"

#include "engine/core/Engine.h"
#include "game/menu/LocalSpin.h"
#include "game/menu/MyUiController.h"

using namespace engine;

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

void MyCameraTouchRotate::start() { MainCamera = Camera::main(object().engine()); }

void MyCameraTouchRotate::showMenuOverlay(bool show) {
    auto* menu = MyUiController::instance;
    if (!menu || !menu->mainMenuPanel || !menu->mainMenuAllObjects) return;
    // The overlay changes only while the main menu panel is visible, so ending a drag elsewhere
    // does not bring it up.
    if (menu->mainMenuPanel->activeInHierarchy()) menu->mainMenuAllObjects->setActive(show);
}

void MyCameraTouchRotate::onBeginDrag(const PointerEvent&) { dragging_ = isActiveAndEnabled(); }

void MyCameraTouchRotate::onEndDrag(const PointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    if (MainCamera) MainCamera->fieldOfView = kRestFieldOfView;
    showMenuOverlay(true);
}

void MyCameraTouchRotate::dragStep() {
    showMenuOverlay(false);
    float a = object().engine().input().dragAxis();
    rotX = a * rotSpeed * kDegreesToRadians;
    transform().rotateAround(transform().position(), Vec3::up(), -rotX);
    if (MainCamera) {
        // Each frame closes a share of the gap equal to its length: from 100, a frame of 0.02 s
        // gives 99.6. The clamp keeps a frame longer than a second from overshooting 80.
        float t = clamp01(Time::deltaTime());
        MainCamera->fieldOfView += (kDragFieldOfView - MainCamera->fieldOfView) * t;
    }
}

void MyCameraTouchRotate::update() {
    if (dragging_) dragStep();
    menu::spinLocal(transform(), Rotation * Speed * Time::deltaTime());
}
