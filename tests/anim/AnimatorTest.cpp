/*
 * Plays small hand-made clips through state machines and checks the pose, state and events that
 * result. Each test builds clips from timed keys, joins them as states and transitions in a
 * controller, hands that to an Animator and then steps the engine's clock. Parameters set on the
 * animator drive the transitions, and the results are read back from the object and its children.
 * The expected numbers follow from linear interpolation between keys, so changing a key time or an
 * advance changes them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using Clip = std::shared_ptr<AnimationClip>;

Clip clip(const char* name) { return std::make_shared<AnimationClip>(name); }

// Turns the unit right vector by the object's local rotation and measures its angle in the XY
// plane. A 90 degree roll takes (1, 0, 0) to (0, 1, 0), and atan2(1, 0) gives 90. It suits
// rotations about z alone and yields values from -180 to 180.
float rollDegrees(const Object& o) {
    Vec3 r = o.transform().localRotation().rotate(Vec3::right());
    return std::atan2(r.y, r.x) / kDegToRad;
}

// Counts the animation events that reach it; "SwitchOff" deactivates its object.
struct EventTarget : Component {
    int ticks = 0;
    void Tick() { ++ticks; }
    void SwitchOff() { object().setActive(false); }
    // Animation events find their method by name in this table, so a method must be listed here to
    // be callable from a clip. The table is built once and shared by all instances.
    const Operations& operations() const override {
        static const auto ops = Operations::of<EventTarget>({{"Tick", &EventTarget::Tick}, {"SwitchOff", &EventTarget::SwitchOff}});
        return ops;
    }
};

class AnimatorTest : public testing_support::EngineFixture {
protected:
    Animator& animated(Object& o, std::shared_ptr<AnimatorController> c) {
        auto& a = o.addComponent<Animator>();
        a.controller = std::move(c);  // wired after the animator woke, as scene code does
        return a;
    }
};

TEST_F(AnimatorTest, InstructionBannerSlidesInAndLeavesOnItsParameter) {
    auto slideIn = clip("SlideIn");
    // An empty path addresses the animator's own object; a name such as "Arm" addresses a child.
    slideIn->position("", {{0, {0, -300, 0}}, {0.5f, {0, 0, 0}}});
    auto leave = clip("Leave");
    leave->position("", {{0, {0, 0, 0}}, {0.5f, {0, -300, 0}}});
    auto c = std::make_shared<AnimatorController>();
    c->boolParameter("instructioncheck").state("In", slideIn).state("Out", leave);
    c->transition("In", "Out", {{"instructioncheck", true}});

    Object& panel = engine().create("instructionPanel");
    auto& animator = animated(panel, c);
    advance(1.0);
    EXPECT_EQ(animator.currentState(), "In");
    // Exact equality holds because a clip that does not loop rests on its last key once its time,
    // here 0.5 s, is over.
    EXPECT_EQ(panel.transform().localPosition(), (Vec3{0, 0, 0}));

    animator.setBool("instructioncheck", true);
    advance(0.5);
    EXPECT_EQ(animator.currentState(), "Out");
    EXPECT_NEAR(panel.transform().localPosition().y, -300, 1e-3);

    // Shown again, the panel starts from its entry state with the parameter cleared.
    panel.setActive(false);
    panel.setActive(true);
    // Read with no frame in between, so the reset has to happen as the object is activated.
    EXPECT_EQ(animator.currentState(), "In");
    EXPECT_FALSE(animator.getBool("instructioncheck"));
    // -300 is both where Leave ended and where SlideIn begins, so the panel comes back without a
    // jump.
    EXPECT_NEAR(panel.transform().localPosition().y, -300, 1e-3);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPoseAndCarriesOnWhenEnabled) {
    auto lift = clip("BarrierUp");
    // 90 degrees in 2 s is 45 a second: 45 after the first second, still 45 after the disabled
    // one, and 90 after the third. Had the clip's time run on while disabled, the arm would reach
    // 90 too early.
    lift->rotation("Arm", {{0, {0, 0, 0}}, {2, {0, 0, 90}}});
    auto c = std::make_shared<AnimatorController>();
    c->state("Up", lift);
    Object& barrier = engine().create("scriptContainer");
    Object& arm = barrier.createChild("Arm");
    auto& animator = animated(barrier, c);

    advance(1.0);
    EXPECT_NEAR(rollDegrees(arm), 45, 0.1);
    animator.setEnabled(false);
    advance(1.0);
    EXPECT_NEAR(rollDegrees(arm), 45, 0.1);
    animator.setEnabled(true);
    advance(1.0);
    EXPECT_NEAR(rollDegrees(arm), 90, 0.1);
}

TEST_F(AnimatorTest, EventsCallOperationsByNameEachTimeALoopPassesThem) {
    auto pulse = clip("Pulse");
    // The last key makes the loop 1 s long. In 2.5 s the event at 0.25 is passed at 0.25, 1.25 and
    // 2.25, hence three ticks, and the clip stands at 0.5 in its third round, where the scale
    // peaks at 1.2.
    pulse->looping().scale("", {{0, {1, 1, 1}}, {0.5f, {1.2f, 1.2f, 1}}, {1, {1, 1, 1}}}).event(0.25f, "Tick");
    auto c = std::make_shared<AnimatorController>();
    c->state("Pulse", pulse);
    Object& button = engine().create("Level3");
    auto& target = button.addComponent<EventTarget>();
    animated(button, c);

    advance(2.5);
    EXPECT_EQ(target.ticks, 3);
    EXPECT_NEAR(button.transform().localScale().x, 1.2f, 1e-3);  // mid-pulse again

    auto bye = clip("Bye");
    // An event at time 0 fires as well. SwitchOff deactivates the object at 0.5, which stops its
    // animator before the event at 0.6 is due.
    bye->event(0, "Tick").event(0.5f, "SwitchOff").event(0.6f, "Missing");
    auto d = std::make_shared<AnimatorController>();
    d->state("Bye", bye);
    Object& note = engine().create("Note");
    auto& noteTarget = note.addComponent<EventTarget>();
    animated(note, d);
    advance(1.0);
    EXPECT_EQ(noteTarget.ticks, 1);
    EXPECT_FALSE(note.activeSelf());
    EXPECT_FALSE(log().contains("Missing"));  // the object went off before that event
}

TEST_F(AnimatorTest, CharacterPointsThenWalksAndChildrenSwitchWithTheClip) {
    auto idle = clip("Idle");
    idle->looping().rotation("", {{0, {0, 0, 0}}, {1, {0, 10, 0}}, {2, {0, 0, 0}}});
    auto point = clip("Point");
    // The active track switches at its keys, while the colour track blends between them. Both
    // belong to the animator on the parent, so they keep running while the arm itself is inactive
    // and can switch it on again.
    point->active("Arm", {{0, false}, {0.2f, true}}).color("Arm", {{0, {1, 1, 1, 0}}, {0.4f, {1, 1, 1, 1}}});
    auto walk = clip("Walk");
    walk->looping().position("", {{0, {0, 0, 0}}, {4, {0, 0, 4}}});
    auto c = std::make_shared<AnimatorController>();
    c->boolParameter("point").boolParameter("iswalk").state("Idle", idle).state("Point", point).state("Walk", walk);
    c->transition("Idle", "Point", {{"point", true}}).transition("Point", "Walk", {{"iswalk", true}});

    Object& man = engine().create("l07Midpointman");
    Object& arm = man.createChild("Arm");
    auto& image = arm.addComponent<Image>();
    auto& animator = animated(man, c);
    advance(0.5);
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.setBool("point", true);
    // One frame is enough to take the transition, and the key at time 0 already holds the arm off.
    frames(1);
    EXPECT_EQ(animator.currentState(), "Point");
    EXPECT_FALSE(arm.activeSelf());
    // Passes both the switch at 0.2 s and the end of the fade at 0.4 s.
    advance(0.5);
    EXPECT_TRUE(arm.activeSelf());
    EXPECT_EQ(image.color, (Color{1, 1, 1, 1}));

    animator.setBool("iswalk", true);
    advance(2.0);
    EXPECT_EQ(animator.currentState(), "Walk");
    // The walk covers 4 units in 4 s, so 2 s give z = 2. The tolerance leaves room for the frame
    // in which the state changes.
    EXPECT_NEAR(man.transform().localPosition().z, 2.0f, 0.05f);
}

TEST_F(AnimatorTest, ExitTimeMovesOnWhenTheClipHasPlayed) {
    auto fly = clip("CameraPath");
    fly->position("", {{0, {0, 10, -20}}, {3, {0, 5, 0}}});
    auto hold = clip("Hold");
    hold->position("", {{0, {0, 5, 0}}});
    auto c = std::make_shared<AnimatorController>();
    // With no conditions, the exit time alone moves the state on. It is a share of the clip's
    // length and not seconds: at 1.5 s the 3 s flight is still under way, with z = -20 + 20 * 0.5
    // = -10.
    c->state("Fly", fly).state("Hold", hold).transition("Fly", "Hold", {}, 1.0f);
    Object& camera = engine().create("l19MidCamera");
    auto& animator = animated(camera, c);
    advance(1.5);
    EXPECT_NEAR(camera.transform().localPosition().z, -10, 0.1);
    advance(1.6);
    EXPECT_EQ(animator.currentState(), "Hold");
}

TEST_F(AnimatorTest, WiringMistakesAreReported) {
    AnimatorController c;
    c.boolParameter("open").state("A", clip("A"));
    // The rejected calls are, in turn: an unknown target state, an unknown parameter, a transition
    // with neither condition nor exit time, and a parameter declared twice.
    EXPECT_THROW(c.transition("A", "B", {{"open", true}}), std::invalid_argument);
    EXPECT_THROW(c.transition("A", "A", {{"shut", true}}), std::invalid_argument);
    EXPECT_THROW(c.transition("A", "A", {}), std::invalid_argument);
    EXPECT_THROW(c.boolParameter("open"), std::invalid_argument);

    Object& o = engine().create("Door");
    auto& animator = animated(o, std::make_shared<AnimatorController>(c));
    // A wrong name at run time is logged with the object's name and does not throw, unlike the
    // mistakes made while building a controller.
    animator.setBool("shut", true);
    EXPECT_TRUE(log().contains("Animator on 'Door': no parameter 'shut'"));
}

}  // namespace
