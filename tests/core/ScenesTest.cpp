// Scene registry, synchronous and asynchronous loads, survivors, unknown names.
#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Loads small registered scenes and checks when objects of the old one go and those of the new one
// appear. Probe counts its awakenings and destructions in static counters, which outlive the
// objects and so can be read after a swap. The fixture registers the scenes and loads "A" first,
// so a test starts with one awakening already counted.
struct Probe : Component {
    void awake() override { ++awakes; }
    void onDestroy() override { ++destroys; }
    static inline int awakes = 0, destroys = 0;
};

class ScenesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The counters are shared by the whole process and would otherwise carry over from the
        // test before.
        Probe::awakes = Probe::destroys = 0;
        for (const char* name : {"A", "B"}) {
            engine().scenes().registerScene(name, {[name](Engine& e) {
                e.create(std::string(name) + "-root").addComponent<Probe>();
            }, {}});
        }
        // "Slow" has three empty loading steps, which give an asynchronous load some progress to
        // report.
        engine().scenes().registerScene("Slow", {
            [](Engine& e) { e.create("Slow-root"); },
            [] { return std::vector<std::function<void()>>(3, [] {}); }});
        engine().scenes().loadNow("A");
    }
};

TEST_F(ScenesTest, SynchronousLoadSwapsAtTheEndOfTheFrame) {
    EXPECT_EQ(engine().scenes().activeName(), "A");
    engine().scenes().load("B");
    EXPECT_NE(engine().findObject("A-root"), nullptr) << "still there until the frame ends";
    frames(1);
    EXPECT_EQ(engine().scenes().activeName(), "B");
    EXPECT_EQ(engine().findObject("A-root"), nullptr);
    EXPECT_NE(engine().findObject("B-root"), nullptr);
    // One awakening is from "A" in SetUp, the other from "B".
    EXPECT_EQ(Probe::awakes, 2);
    EXPECT_EQ(Probe::destroys, 1);
    engine().scenes().reloadActive();
    frames(1);
    EXPECT_EQ(Probe::awakes, 3);
    // A reload builds "B-root" anew; a single root shows that the old one went.
    EXPECT_EQ(engine().roots().size(), 1u);
}

TEST_F(ScenesTest, AsynchronousLoadReportsProgressUpToNinetyPercentThenIsDone) {
    auto op = engine().scenes().loadAsync("Slow");
    ASSERT_TRUE(op);
    std::vector<float> seen{op->progress()};
    while (!op->isDone()) {
        frames(1);
        seen.push_back(op->progress());
        // Keeps a load that never finishes from looping forever.
        ASSERT_LT(seen.size(), 20u);
    }
    // Each frame runs one of the three steps, worth 0.3 apiece. 1.0 comes a frame later.
    EXPECT_THAT(seen, ::testing::ElementsAre(0.0f, ::testing::FloatEq(0.3f), ::testing::FloatEq(0.6f), 0.9f, 1.0f));
    EXPECT_EQ(engine().scenes().activeName(), "Slow");
    EXPECT_NE(engine().findObject("Slow-root"), nullptr);
    EXPECT_EQ(engine().findObject("A-root"), nullptr);
}

TEST_F(ScenesTest, SurvivorsKeepTheirTreeAcrossLoads) {
    Object& keeper = engine().create("Keeper");
    Object& child = keeper.createChild("Panel");
    // Only the parent is marked; the child must survive through it.
    keeper.dontDestroyOnLoad();
    engine().scenes().load("B");
    frames(1);
    EXPECT_EQ(engine().findObject("Keeper"), &keeper);
    EXPECT_EQ(engine().findObject("Panel"), &child);
}

TEST_F(ScenesTest, UnknownSceneLogsItsNameAndKeepsTheCurrentScene) {
    EXPECT_FALSE(engine().scenes().load("Nowhere"));
    EXPECT_EQ(engine().scenes().loadAsync("Nowhere"), nullptr);
    frames(1);
    EXPECT_EQ(engine().scenes().activeName(), "A");
    EXPECT_NE(engine().findObject("A-root"), nullptr);
    // One line for each of the two refused loads.
    EXPECT_EQ(log().count("scene \"Nowhere\" is not registered; staying in \"A\""), 2);
}

}  // namespace
