// The menu's decoration components: snap scrolling, picture cycling, spinning,
// self-disabling animations and the scrolling texture.
#include "engine/anim/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Scrollbar.h"
#include "game/menu/AnimationEventHandler.h"
#include "game/menu/Animationtexture.h"
#include "game/menu/AnyObjectRotationScript.h"
#include "game/menu/MainMenuSpritesChanger.h"
#include "game/menu/MyFancyScrollview.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using DecorationTest = testing_support::EngineFixture;

// Checks small visual components by advancing engine time or single frames and reading the
// resulting transforms, active flags and material offsets. ScrollviewTest builds a scrollbar and a
// content list as two separate root objects, and its tests destroy both before making the next
// pair. The snapping tests first hold the pointer down for a frame and then release it, because
// the list takes the bar's position while held and eases after the release. The remaining tests
// build one component each and compare it with values worked out from its rate or clip.
class ScrollviewTest : public testing_support::EngineFixture {
protected:
    void makeList(int children) {
        build([&] {
            bar = &engine().create("Scrollbar").addComponent<Scrollbar>();
            Object& content = engine().create("Content");
            list = &content.addComponent<MyFancyScrollview>();
            list->scrollbar = &bar->object();
            for (int i = 0; i < children; ++i) content.createChild("Item" + std::to_string(i));
        });
        frames(1);
    }
    Vec3 scaleOf(int child) { return list->object().children()[child]->transform().localScale(); }

    Scrollbar* bar = nullptr;
    MyFancyScrollview* list = nullptr;
};

TEST_F(ScrollviewTest, FiveChildrenGiveFiveEvenSnapPositions) {
    // Position i is i / (n - 1), so five children lie 1/4 apart and the ends fall exactly on 0 and
    // 1.
    makeList(5);
    EXPECT_EQ(list->positions, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(ScrollviewTest, AReleasedBarEasesToTheItemItLiesOnWhichGrows) {
    // Items are 0.25 apart, so each one draws the bar from less than 0.125 on either side: 0.3 is
    // 0.05 from item 1, and 0.8 is 0.05 from item 3. The value 0.125 lies equally far from items 0
    // and 1 and belongs to neither.
    struct Case {
        float value;
        int centred;  // -1: none
    } cases[] = {{0.3f, 1}, {0.8f, 3}, {0.125f, -1}};
    for (const auto& c : cases) {
        makeList(5);
        engine().input().setPointer({}, true);
        bar->setValue(c.value);
        frames(1);  // the held pointer takes the position
        // Full size is the known start for the single easing step measured below, whatever the
        // held frame did to the scales.
        for (Object* child : list->object().children()) child->transform().setLocalScale(Vec3::one());
        engine().input().setPointer({}, false);
        log().clear();
        frames(1);
        std::string what = "bar at " + std::to_string(c.value);
        if (c.centred < 0) {
            EXPECT_EQ(bar->value(), c.value) << what << ": exactly half-way centres nothing";
            for (int i = 0; i < 5; ++i) EXPECT_EQ(scaleOf(i), Vec3::one()) << what << " child " << i;
        } else {
            float target = list->positions[c.centred];
            // One frame covers a tenth of the remaining distance: from 0.3 towards 0.25 gives
            // 0.295.
            EXPECT_FLOAT_EQ(bar->value(), c.value + (target - c.value) * 0.1f) << what;
            EXPECT_TRUE(log().contains("Current Selected Level" + std::to_string(c.centred))) << what;
            for (int i = 0; i < 5; ++i) {
                // The centred item eases towards 1 and is already there. The others ease towards
                // 0.8, so one step takes them from 1 to 0.98.
                float s = i == c.centred ? 1.0f : 1 + (0.8f - 1) * 0.1f;
                // The z scale drops to 0 at once instead of easing, since the scale is set from x
                // and y.
                EXPECT_EQ(scaleOf(i), (Vec3{s, s, 0})) << what << " child " << i;
            }
        }
        list->object().destroy();
        bar->object().destroy();
        frames(1);
    }
}

TEST_F(ScrollviewTest, OneChildOrNoneLeavesBarAndScalesAlone) {
    // The spacing 1 / (n - 1) has no value for one child and is negative for none, so these two
    // counts need their own check.
    for (int children : {0, 1}) {
        makeList(children);
        bar->setValue(0.3f);
        frames(3);
        EXPECT_EQ(bar->value(), 0.3f) << children;
        if (children == 1) {
            EXPECT_EQ(scaleOf(0), Vec3::one());
        }
        list->object().destroy();
        bar->object().destroy();
        frames(1);
    }
}

TEST_F(DecorationTest, ThePictureChangerShowsEachPictureInTurnAndRestartsAtTheFirst) {
    MainMenuSpritesChanger* changer = nullptr;
    build([&] {
        Object& o = engine().create("Pictures");
        changer = &o.addComponent<MainMenuSpritesChanger>();
        for (int i = 0; i < 5; ++i) changer->ads.push_back(&o.createChild("Picture" + std::to_string(i)));
    });
    // Gives -1 unless exactly one picture is active, so an overlap or a gap fails the test as
    // well.
    auto shownPicture = [&] {
        int shown = -1, count = 0;
        for (int i = 0; i < 5; ++i) {
            if (changer->ads[i]->activeSelf()) shown = i, ++count;
        }
        return count == 1 ? shown : -1;
    };
    frames(1);
    for (int expected : {0, 1, 2, 3, 4, 0}) {
        EXPECT_EQ(shownPicture(), expected);
        advance(1.5);
    }
    // Picture 1 is showing before the switch off and on, so the 0 afterwards can't be left over
    // from the cycle.
    EXPECT_EQ(shownPicture(), 1);
    changer->object().setActive(false);
    changer->object().setActive(true);
    EXPECT_EQ(shownPicture(), 0);
}

TEST_F(DecorationTest, TheRotationScriptSpinsAtItsRate) {
    AnyObjectRotationScript* spin = nullptr;
    build([&] {
        spin = &engine().create("Prop").addComponent<AnyObjectRotationScript>();
        spin->Rotation = {0, 30, 0};
        spin->Speed = 2;
    });
    advance(1);
    // 30 degrees a second times speed 2 for one second is 60 degrees; yaw is in radians.
    EXPECT_NEAR(spin->transform().rotation().yaw(), 60 * kDegToRad, 1e-3);
}

TEST_F(DecorationTest, AnAnimationEventSwitchesItsObjectOff) {
    Object* o = nullptr;
    build([&] {
        o = &engine().create("Popup");
        o->addComponent<AnimationEventHandler>();
        auto clip = std::make_shared<AnimationClip>("PopOut");
        clip->scale("", {{0, Vec3::one()}, {0.5f, Vec3{}}}).event(0.5f, "DisableObject");
        auto controller = std::make_shared<AnimatorController>();
        controller->state("PopOut", clip);
        o->addComponent<Animator>().controller = controller;
    });
    // The event lies at 0.5 s. The checks at 0.4 s and 0.6 s bracket it.
    advance(0.4);
    EXPECT_TRUE(o->activeSelf());
    advance(0.2);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(DecorationTest, TheTextureOffsetAfterTwoSecondsIsMinusOne) {
    MeshRenderer* renderer = nullptr;
    Animationtexture* scroll = nullptr;
    build([&] {
        Object& o = engine().create("Belt");
        renderer = &o.addComponent<MeshRenderer>(MeshShape{MeshKind::Plane}, makeMaterial("Belt", {}));
        scroll = &o.addComponent<Animationtexture>();
    });
    advance(2);
    EXPECT_NEAR(renderer->material()->mainTextureOffset.x, -1.0f, 1e-4);
    EXPECT_EQ(renderer->material()->mainTextureOffset.y, 0);
    // The offset moves by -0.5 a second. With the renderer off, uvOffset keeps counting to -1.5,
    // but the material is no longer written.
    renderer->setEnabled(false);
    advance(1);
    EXPECT_NEAR(scroll->uvOffset.x, -1.5f, 1e-4);
    EXPECT_NEAR(renderer->material()->mainTextureOffset.x, -1.0f, 1e-4) << "a disabled renderer keeps its offset";
}

}  // namespace
