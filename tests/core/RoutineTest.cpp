// Routines, delayed calls and the clock.
#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Drives routines and delayed calls frame by frame and checks when they run, pause, stop and get
// dropped. Steps is the main subject: start() launches a routine that raises a counter between its
// waits, so the counter tells how far it has come. The tests move time with frames() and
// advance(), then read such counters, the clock or the scheduler's routine count.
class Steps : public Component {
public:
    void start() override { startRoutine(run()); }
    Routine run() {
        ++reached;
        co_await seconds(1);
        ++reached;
        co_await nextFrame();
        ++reached;
        // The outer routine waits here until nested() has finished, so nested() raises the counter
        // to 4 before the outer one raises it to 5.
        co_await nested();
        ++reached;
    }
    Routine nested() {
        co_await realSeconds(0.5);
        ++reached;
    }
    void Ping() { ++pings; }
    // Maps a name to a method, which is how invoke("Ping") and call() find it by string.
    const Operations& operations() const override {
        static const auto ops = Operations::of<Steps>({{"Ping", &Steps::Ping}});
        return ops;
    }
    int reached = 0;
    int pings = 0;
};

using RoutineTest = testing_support::EngineFixture;

TEST_F(RoutineTest, RoutineWaitsScaledSecondsThenAFrameThenANestedRoutine) {
    auto& s = engine().create("s").addComponent<Steps>();
    frames(1);
    EXPECT_EQ(s.reached, 1) << "runs at once up to its first wait";
    advance(0.9);
    EXPECT_EQ(s.reached, 1);
    while (s.reached == 1) frames(1);
    EXPECT_EQ(s.reached, 2);
    EXPECT_GE(Time::time(), 1.0);
    EXPECT_LT(Time::time(), 1.0 + 2 * kFrame);
    frames(1);
    EXPECT_EQ(s.reached, 3) << "one frame later";
    advance(0.6);
    EXPECT_EQ(s.reached, 5);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsRoutinesAndResumesWhereTheyStood) {
    auto& s = engine().create("s").addComponent<Steps>();
    frames(1);
    Time::setTimeScale(0);
    advance(5);
    EXPECT_EQ(s.reached, 1);
    // Both steps come from the one frame run before the pause.
    EXPECT_EQ(engine().clock().fixedStepCount, 2) << "no fixed steps while paused";
    Time::setTimeScale(1);
    advance(0.9);
    EXPECT_EQ(s.reached, 1);
    // 0.9 + 0.15 s passes the 1 s wait, while the 5 s spent at scale 0 count for nothing. A
    // further frame may already have raised the counter to 3.
    advance(0.15);
    EXPECT_GE(s.reached, 2);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotDelayedCalls) {
    Object& o = engine().create("s");
    auto& s = o.addComponent<Steps>();
    frames(1);
    s.invoke("Ping", 0.5);
    o.setActive(false);
    advance(2);
    EXPECT_EQ(s.reached, 1) << "routine stopped with its object";
    EXPECT_EQ(s.pings, 1) << "delayed call still ran";
    o.setActive(true);
    advance(2);
    // Had start() run again on reactivation, the counter would be 2.
    EXPECT_EQ(s.reached, 1) << "a stopped routine does not come back";
    EXPECT_EQ(engine().scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, DestroyCancelsDelayedCallsAndUnknownOperationsAreLogged) {
    Object& o = engine().create("s");
    auto& s = o.addComponent<Steps>();
    s.invoke("Ping", 1);
    EXPECT_TRUE(s.isInvoking("Ping"));
    o.destroy();
    // The call was due after 1 s, so these 2 s would run it on a destroyed component had it not
    // been cancelled.
    advance(2);
    EXPECT_EQ(engine().objectCount(), 0u);
    auto& t = engine().create("t").addComponent<Steps>();
    EXPECT_FALSE(t.call("Nope"));
    EXPECT_TRUE(log().contains("no operation \"Nope\" on t"));
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
    struct SelfStop : Component {
        void start() override { startRoutine(run()); }
        Routine run() {
            co_await nextFrame();
            object().setActive(false);
            ++after;  // runs on to its next suspension, then is dropped
            co_await nextFrame();
            ++after;
        }
        int after = 0;
    };
    auto& c = engine().create("x").addComponent<SelfStop>();
    frames(5);
    // Five frames are enough for the second wait to end, so 1 shows that the routine was never
    // resumed.
    EXPECT_EQ(c.after, 1);
    EXPECT_EQ(engine().scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, ManyRoutinesRunTogether) {
    struct Counter : Component {
        void start() override {
            // The waits run from 0 to 0.99 s, so 1.5 s covers them all, including one of zero
            // length.
            for (int i = 0; i < 100; ++i) startRoutine(tick(i * 0.01));
        }
        Routine tick(double wait) {
            co_await seconds(wait);
            ++done;
        }
        int done = 0;
    };
    auto& c = engine().create("c").addComponent<Counter>();
    advance(1.5);
    EXPECT_EQ(c.done, 100);
}

TEST_F(RoutineTest, FixedStepsAreCappedAndTheDroppedTimeCounted) {
    engine().frame(0.2f);  // 24 steps owed at 120 Hz; the cap allows 8
    EXPECT_EQ(engine().clock().fixedStepCount, 8);
    // 16 of the 24 steps are dropped, about 0.133 s.
    EXPECT_NEAR(engine().clock().droppedFixedTime, 0.2 - 8.0 / 120.0, 1e-4);
    engine().frame(5.0f);  // a long stall counts as the maximum frame time only
    // The 5 s frame adds only 1/3 s, giving about 0.533 s.
    EXPECT_NEAR(engine().clock().unscaledTime, 0.2 + 1.0 / 3.0, 1e-4);
}

}  // namespace
