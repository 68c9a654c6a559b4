/*
 * Drives clicks, drags, keys and typed text through the UI and checks which component hears them.
 * Pointer positions are given in canvas units, and the events pass through the event system to the
 * topmost widget or on to a parent that handles them. Handlers append to a vector or a log, so a
 * test compares both who was reached and in what order.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/DragRelay.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Scrollbar.h"
#include "tests/ui/UiFixture.h"

namespace ui_testing {
namespace {

// Records the drag events it hears, in canvas units.
class DragRecorder : public Component, public DragHandler {
public:
    // Values are cut to whole numbers towards zero so that they compare as text; tests should use
    // moves that come out whole in canvas units.
    void onBeginDrag(const PointerEvent& e) override { log.push_back("begin@" + std::to_string(int(e.position.x))); }
    void onDrag(const PointerEvent& e) override {
        log.push_back("drag" + std::to_string(int(e.delta.x)) + "," + std::to_string(int(e.delta.y)));
    }
    void onEndDrag(const PointerEvent&) override { log.push_back("end"); }
    std::vector<std::string> log;
};

class PointerTest : public UiFixture {
protected:
    // The handler keeps a reference to clicks but its own copy of the name, so the vector must
    // outlive every click on the button.
    Button& button(const std::string& name, Vec2 at, std::vector<std::string>& clicks, Object* parent = nullptr) {
        auto& b = widget(name, at, {200, 100}, parent).addComponent<Button>();
        b.onClick.add([&clicks, name] { clicks.push_back(name); });
        return b;
    }
};

// One key, several buttons by priority: the first shown and interactable one is clicked,
// once per press.
TEST_F(PointerTest, AKeyShortcutClicksTheFirstShownInteractableTarget) {
    std::vector<std::string> clicks;
    auto& resume = button("Resume", {500, 500}, clicks);
    auto& pause = button("Pause", {900, 500}, clicks);
    auto& keys = engine().create("Keys").addComponent<KeyShortcut>();
    keys.keys = {Key::Escape, Key::PadB};
    // The order is the priority: Resume is tried before Pause.
    keys.targets = {&resume, &pause};
    auto press = [&](Key k) {
        engine().input().setKey(k, true);
        frames(1);
        // The release gets a frame of its own, so that the next press of the same key counts as a
        // new one.
        engine().input().setKey(k, false);
        frames(1);
    };
    press(Key::Escape);
    resume.object().setActive(false);
    press(Key::PadB);
    // Resume is hidden and Pause is dimmed, so the next press finds no target and must add nothing
    // to the log.
    pause.setInteractable(false);
    press(Key::Escape);
    engine().input().setKey(Key::Escape, true);
    pause.setInteractable(true);
    frames(3);  // a press held for three frames clicks once
    // Of the four presses, the first clicks Resume, the second falls through to Pause, the third
    // clicks nothing and the held one clicks Pause once.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Resume", "Pause", "Pause"}));
}

TEST_F(PointerTest, ClickReachesTheTopmostWidgetOnlyWhenItIsInteractable) {
    std::vector<std::string> clicks;
    button("Below", {500, 500}, clicks);
    auto& above = button("Above", {520, 500}, clicks);  // later sibling: drawn on top

    // Below spans x 400 to 600 and Above 420 to 620, so 510 lies on both.
    click({510, 500});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above"}));

    above.setInteractable(false);  // a dimmed button still covers the one beneath
    click({510, 500});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above"}));

    above.object().setActive(false);
    click({510, 500});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
}

TEST_F(PointerTest, ClicksGoOnWhenTheObjectCarryingTheEventSystemIsDestroyed) {
    // A duplicate service that removes itself may take the scene's event system with it.
    Object& other = engine().create("OtherCanvas");
    auto& otherCanvas = other.addComponent<Canvas>();
    std::vector<std::string> clicks;
    button("Kept", {500, 500}, clicks, &other);
    // Makes sure that the event system really sits on the object destroyed next; otherwise the
    // test would prove nothing.
    ASSERT_EQ(&EventSystem::current()->object(), canvasObject);
    canvasObject->destroy();
    canvasObject = &other;  // the fixture's pointer now maps through the canvas that stays
    canvas = &otherCanvas;
    frames(2);
    // The test adds no event system itself, so one has to be in place again after these frames.
    ASSERT_NE(EventSystem::current(), nullptr);
    click({500, 500});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Kept"}));
}

TEST_F(PointerTest, ClickOnALabelReachesItsButtonAndSelectsIt) {
    std::vector<std::string> clicks;
    auto& reward = button("Reward3", {800, 300}, clicks);
    // Centred on the 200x100 button, so the click at the button's middle lands on the label first
    // and has to travel up to the parent.
    Object& label = widget("Label", {100, 50}, {150, 80}, &reward.object());
    EXPECT_EQ(EventSystem::currentSelected(), nullptr);

    click({800, 300});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Reward3"}));
    EXPECT_EQ(EventSystem::currentSelected(), &reward.object());
    EXPECT_NE(EventSystem::currentSelected(), &label);

    // What a payout does with "the button just pressed".
    EventSystem::currentSelected()->getComponent<Button>()->setInteractable(false);
    // A click on the dimmed button runs no handler and also clears the selection made by the first
    // click.
    click({800, 300});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(EventSystem::currentSelected(), nullptr);
}

TEST_F(PointerTest, ReleaseAwayFromThePressedButtonIsNoClick) {
    std::vector<std::string> clicks;
    button("A", {300, 300}, clicks);
    button("B", {900, 300}, clicks);
    // A click needs press and release on the same button, so neither A nor B may fire here.
    press({300, 300});
    release({900, 300});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerTest, ClickBindsToAnOperationByName) {
    struct Panel : Component {
        int opened = 0;
        void Open() { ++opened; }
        // The table maps names to member functions. It is static, so it is built once for the type
        // and the returned reference stays valid.
        const Operations& operations() const override {
            static const auto ops = Operations::of<Panel>({{"Open", &Panel::Open}});
            return ops;
        }
    };
    auto& panel = canvasObject->addComponent<Panel>();
    auto& b = widget("Open", {400, 400}).addComponent<Button>();
    b.onClick.add(panel, "Open");
    click({400, 400});
    // Calls the button directly, without a pointer; with the click above, both routes reach the
    // bound operation and the count is 2.
    b.click();
    EXPECT_EQ(panel.opened, 2);
}

TEST_F(PointerTest, DragReportsBeginDeltasAndEndInCanvasUnits) {
    Object& wheel = widget("Wheel", {300, 300}, {300, 300});
    auto& recorder = wheel.addComponent<DragRecorder>();
    press({300, 300});
    dragTo({303, 300});  // under the threshold (10 window pixels = 15 canvas units)
    // Crosses the threshold, so begin and the first drag come from this one move. The delta is
    // taken from the last pointer position, 330 - 303 = 27, not from the press at 300.
    dragTo({330, 300});
    dragTo({330, 360});
    release({330, 360});
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin@330", "drag27,0", "drag0,60", "end"}));
}

TEST_F(PointerTest, DragRelayHandsDragsToAComponentOutsideTheUi) {
    Object& display = engine().create("CarDisplay");
    auto& recorder = display.addComponent<DragRecorder>();
    // The relay's widget covers the whole 1920x1080 reference area and catches the drag for an
    // object that has no rect to hit.
    widget("DragArea", {960, 540}, {1920, 1080}).addComponent<DragRelay>().forwardTo(recorder);
    press({900, 500});
    dragTo({960, 500});
    release({960, 500});
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin@960", "drag60,0", "end"}));
}

TEST_F(PointerTest, DraggingAScrollbarMovesItsValueWithThePointer) {
    Object& bar = widget("Scrollbar", {960, 100}, {1000, 40});
    auto& scrollbar = bar.addComponent<Scrollbar>();
    // The handle takes 0.2 of the 1000 units, which leaves 1000 * 0.8 = 800 for it to travel.
    scrollbar.setSize(0.2f);  // free track: 800 units
    press({700, 100});
    dragTo({900, 100});
    // The value follows the distance from the press, 200 / 800 = 0.25, not the pointer's place on
    // the bar.
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.25f);
    // The drag keeps its scrollbar although the pointer has left it, and 1300 / 800 is clamped to
    // 1.
    dragTo({2000, 100});
    EXPECT_FLOAT_EQ(scrollbar.value(), 1);
    release({2000, 100});
    EXPECT_EQ(EventSystem::currentSelected(), &bar);
}

TEST_F(PointerTest, TypingGoesToTheFieldThePlayerClicked) {
    auto& name = widget("Name", {400, 400}).addComponent<InputField>();
    auto& other = widget("Other", {1200, 400}).addComponent<InputField>();
    // No field has been clicked yet, so this text is dropped and not kept for the field focused
    // later.
    EventSystem::current()->sendText("lost");
    click({400, 400});
    EventSystem::current()->sendText("Ann");
    EventSystem::current()->sendKey(EditKey::Backspace);
    // "Ann" less its last letter; a kept "lost" would show up in front.
    EXPECT_EQ(name.text(), "An");
    EXPECT_TRUE(name.isFocused());
    EXPECT_EQ(other.text(), "");
}

}  // namespace
}  // namespace ui_testing
