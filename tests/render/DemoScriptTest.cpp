// Scripted runs of the demo scene, headless: the real scene, physics and UI, driven
// through the script player the executable uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/app/HeadlessRunner.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/demo/DemoHud.h"
#include "engine/app/demo/DemoScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// Feeds short text scripts to the parser, plays them on the demo scene and reads the outcome from
// the car's position, the HUD's night state and the log. play() parses, registers the scene, hands
// the script to a player and runs the engine, which stays alive afterwards so that a test can look
// into it. Tests that need a second run call TearDown() and SetUp() in between, because the engine
// keeps what the first run did. The ScriptParse tests need no engine and look only at what the
// parser returns.
class DemoScriptTest : public testing_support::EngineFixture {
protected:
    // Plays `text` on the demo scene; returns the runner's exit status.
    int play(const std::string& text) {
        std::string error;
        auto script = parseScript(text, "test.script", error);
        EXPECT_TRUE(script) << error;
        // EXPECT_TRUE records the failure but goes on, so this return keeps the empty script from
        // being dereferenced. -1 differs from both statuses the tests expect, 0 and 1.
        if (!script) return -1;
        registerDemoScene(engine());
        ScriptPlayer player(std::move(*script), {});
        return runHeadless(engine(), "Demo", 1200, &player);
    }
    Vec3 carPosition() { return engine().findObject("PlayerCar")->transform().position(); }
};

TEST_F(DemoScriptTest, HoldingUpDrivesTheCarForward) {
    ASSERT_EQ(play("wait 0.5\npress Up\nwait 2\nrelease Up\n"), 0);
    Vec3 p = carPosition();
    EXPECT_GT(p.z - -4.0f, 3.0f) << "the car starts at z = -4 facing +Z";
    EXPECT_NEAR(p.x, 0.0f, 0.5f);
}

TEST_F(DemoScriptTest, AReboundKeyDrivesTheCarAndTheOldKeyNoLonger) {
    ASSERT_TRUE(engine().input().bindings().bind(Action::Throttle, BindingSlot::Key, Key::I));
    engine().input().bindings().unbind(Action::Throttle, BindingSlot::SecondKey);
    ASSERT_EQ(play("wait 0.5\npress Up\npress W\nwait 1\nrelease Up\nrelease W\nwait 1\n"), 0);
    // The car must still be near its start, z = -4, even though both old keys were held for a
    // second.
    EXPECT_NEAR(carPosition().z, -4.0f, 0.2f) << "Up and W drive no more";
    TearDown();
    SetUp();
    engine().input().bindings().bind(Action::Throttle, BindingSlot::Key, Key::I);
    ASSERT_EQ(play("wait 0.5\npress I\nwait 2\nrelease I\n"), 0);
    EXPECT_GT(carPosition().z - -4.0f, 3.0f) << "I drives";
}

TEST_F(DemoScriptTest, ClickingTheButtonByPathSwitchesToNight) {
    // Set before the scene is loaded, so the button's place follows from a known window size.
    Screen::setSize(1280, 720);
    ASSERT_EQ(play("wait 0.2\nclick DemoHud/NightButton\nwait 0.1\n"), 0);
    EXPECT_TRUE(engine().findObject("Demo")->getComponent<DemoHud>()->night());
}

TEST_F(DemoScriptTest, AMissingWidgetFailsTheRunWithItsLine) {
    // The script itself is well formed: 1 comes from the click failing during the run, where a
    // parse error would have given -1.
    EXPECT_EQ(play("wait 0.1\nclick DemoHud/NoSuchButton\n"), 1);
    EXPECT_TRUE(log().contains("test.script:2: no widget at \"DemoHud/NoSuchButton\""));
}

// A click on a button the player could not press ends the run, so that a scripted
// journey never goes on off its path.
TEST_F(DemoScriptTest, AClickOnAWidgetThePlayerCannotPressFailsTheRunWithTheReason) {
    // `change` spoils the button in one way after the scene has loaded; `reason` is the end of the
    // log message that this must lead to.
    struct Case {
        std::function<void(Object& hud)> change;
        const char* reason;
    } cases[] = {
        {[](Object& hud) { hud.find("NightButton")->setActive(false); }, "it is hidden"},
        {[](Object& hud) {
             hud.find("NightButton")->getComponent<Button>()->setInteractable(false);
         },
         "it is not interactable"},
        {[](Object& hud) {
             // The cover is a child of the HUD made after the button and stretched over its
             // parent, so it lies on top while the button itself stays active and interactable.
             Object& cover = hud.engine().create("Backdrop", &hud);
             cover.addComponent<RectTransform>().stretchToParent();
             cover.addComponent<Image>();
         },
         "it is covered by \"Backdrop\""},
    };
    for (const Case& c : cases) {
        // Each case needs an untouched HUD and an empty log, or the change made by the case before
        // would still be in force.
        TearDown();
        SetUp();
        Screen::setSize(1280, 720);
        std::string error;
        auto script = parseScript("wait 0.1\nclick DemoHud/NightButton\n", "test.script", error);
        ASSERT_TRUE(script) << error;
        registerDemoScene(engine());
        // play() can't be used here: the HUD has to exist before it can be changed, and the change
        // has to come before the first scripted frame. So the scene is loaded and the player is
        // stepped by hand.
        ASSERT_TRUE(engine().scenes().loadNow("Demo"));
        c.change(*engine().findObject("DemoHud"));
        ScriptPlayer player(std::move(*script), {});
        while (player.beforeFrame(engine())) engine().frame(kFrame);
        EXPECT_TRUE(player.failed()) << c.reason;
        EXPECT_TRUE(log().contains(
            std::string("test.script:2: cannot click \"DemoHud/NightButton\": ") + c.reason))
            << testing::PrintToString(log().texts());
        // Reporting the failure isn't enough: the click must not have reached the button either.
        EXPECT_FALSE(engine().findObject("Demo")->getComponent<DemoHud>()->night());
    }
}

TEST(ScriptParse, BadLinesNameTheFileLineAndProblem) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait -1", "s:1: wait needs a number of seconds from 0 to 86400, not \"-1\""},
        {"watch-ads soon",
         "s:1: watch-ads needs a number of seconds from 0 to 86400, not \"soon\""},
        {"wait 1e300", "s:1: wait needs a number of seconds from 0 to 86400, not \"1e300\""},
        {"wait 40000000", "s:1: wait needs a number of seconds from 0 to 86400"},
        {"wait 0.1s", "s:1: wait needs a number of seconds from 0 to 86400, not \"0.1s\""},
        {"wait nan", "s:1: wait needs a number of seconds"},
        {"wait 1 2", "s:1: wait needs a number of seconds from 0 to 86400, not \"1 2\""},
        {"\n# note\npress Jump", "s:3: press needs a key name"},
        {"press Up Down", "s:1: press takes one key, not \"Up Down\""},
        {"pointer 10 abc",
         "s:1: pointer needs X Y as two numbers of window pixels, not \"10 abc\""},
        {"pointer 10 20 30", "s:1: pointer needs X Y as two numbers"},
        {"pointer 1e9 0", "s:1: pointer needs X Y as two numbers"},
        {"pointer \f", "s:1: pointer needs X Y in window pixels or a widget path"},
        {"quit now", "s:1: quit takes nothing after it, not \"now\""},
        {"pointer-down 3", "s:1: pointer-down takes nothing after it"},
        {"type", "s:1: type needs the text to type"},
        {"click", "s:1: click needs a widget path"},
        {"screenshot", "s:1: screenshot needs a file name"},
        {"fly 3", "s:1: unknown action \"fly\""},
        {"consent maybe", "s:1: consent needs accept or reject"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseScript(c.text, "s", error)) << c.text;
        // rfind with position 0 can match only at the very start, which makes this a starts-with
        // test; searching with find would accept the text anywhere.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

TEST(ScriptParse, ADirectoryIsNoScript) {
    std::string error;
    // The temporary directory is a path that can be relied on to exist and to be a directory, so
    // the test needs no files of its own.
    EXPECT_FALSE(loadScript(std::filesystem::temp_directory_path(), error));
    EXPECT_EQ(error,
              std::filesystem::temp_directory_path().string() + ": is a directory, not a script");
}

TEST(ScriptParse, ActionsExpandIntoFramesAndPointerSteps) {
    std::string error;
    auto s = parseScript("tap Space\npointer 10 20\npointer Hud/Ok Button\nwait 0.5\n", "s", error);
    ASSERT_TRUE(s) << error;
    using K = ScriptAction::Kind;
    std::vector<K> kinds;
    for (const auto& a : s->actions) kinds.push_back(a.kind);
    // tap becomes the first three actions: press, wait, release. pointer with two numbers gives a
    // position, and with other text a widget path, so the checks below start at index 3.
    EXPECT_EQ(kinds, (std::vector<K>{K::Press, K::WaitFrames, K::Release, K::PointerAt, K::PointerToWidget,
                                     K::WaitFrames}));
    EXPECT_EQ(s->actions[3].position, (Vec2{10, 20}));
    // The space belongs to the widget's name: the path runs to the end of the line and isn't cut
    // at the first word.
    EXPECT_EQ(s->actions[4].text, "Hud/Ok Button");
    // Waits are stored as whole frames: 0.5 s at 60 frames a second is 30.
    EXPECT_EQ(s->actions[5].frames, 30);
}

}  // namespace
