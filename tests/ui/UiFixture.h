#pragma once
// A fresh engine with one canvas on a 1280 x 720 window (canvas scale 2/3), helpers
// that add widgets at canvas positions, and a pointer that presses, moves and releases
// over whole frames.
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineFixture.h"

namespace ui_testing {

using namespace engine;

class UiFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::setSize(1280, 720);
        build([&] {  // as a scene load makes it: the canvas wakes after the build
            canvasObject = &engine().create("Canvas");
            canvas = &canvasObject->addComponent<Canvas>();
        });
    }
    void TearDown() override {
        Screen::setSize(1280, 720);
        EngineFixture::TearDown();
    }

    // A widget with an Image, its rect of `size` centred at canvas point `center`.
    Object& widget(const std::string& name, Vec2 center, Vec2 size = {200, 100}, Object* parent = nullptr) {
        Object& o = engine().create(name, parent ? parent : canvasObject);
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.sizeDelta = size;
        rect.setAnchoredPosition(center);
        o.addComponent<Image>();
        return o;
    }

    Vec2 screenOf(Vec2 canvasPoint) const { return canvas->canvasToScreen(canvasPoint); }

    void pointer(Vec2 canvasPoint, bool held) {
        engine().input().setPointer(screenOf(canvasPoint), held);
        frames(1);
    }
    void press(Vec2 at) { pointer(at, true); }
    void dragTo(Vec2 at) { pointer(at, true); }
    void release(Vec2 at) { pointer(at, false); }
    void click(Vec2 at) {
        press(at);
        release(at);
    }

    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace ui_testing
