// Order of component calls, activation, deferred destroy and lookups.
#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Recorder's hooks append "id:hook" here as they run, and the tests compare the whole list, so a
// missing, extra or misplaced call fails. SetUp empties it; tests clear it midway to look at one
// step alone.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    // Noted once in the component's life, so the expected lists don't depend on how many fixed
    // steps a frame takes. The flag is never reset: after the first note, later frames show no
    // fixedUpdate even though it runs.
    void fixedUpdate() override {
        if (!fixedSeen_) note("fixedUpdate");
        fixedSeen_ = true;
    }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onApplicationPause(bool p) override { note(p ? "pause" : "resume"); }
    void onApplicationQuit() override { note("quit"); }

private:
    void note(const char* what) { calls.push_back(id_ + ":" + what); }
    std::string id_;
    bool fixedSeen_ = false;
};

class LifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        calls.clear();
    }
};

TEST_F(LifecycleTest, FirstFrameRunsHooksInTheWrittenOrder) {
    Object& o = engine().create("a");
    o.addComponent<Recorder>("a");
    frames(1);
    EXPECT_THAT(calls, ElementsAre("a:awake", "a:onEnable", "a:start", "a:fixedUpdate",
                                   "a:update", "a:lateUpdate"));
    calls.clear();
    // Marks the object only. The next frame runs none of its update hooks and ends with onDisable,
    // then onDestroy.
    o.destroy();
    EXPECT_TRUE(calls.empty()) << "destroy waits for the end of the frame";
    frames(1);
    EXPECT_THAT(calls, ElementsAre("a:onDisable", "a:onDestroy"))
        << "a destroyed object is skipped by every phase until it goes";
}

TEST_F(LifecycleTest, ObjectActivatedLaterWakesThenAndStartsBeforeItsFirstUpdate) {
    Object& o = engine().create("late");
    o.setActive(false);
    // Adding to an inactive object calls no hook, not even awake. Activation then runs awake and
    // onEnable inside setActive, without waiting for a frame.
    o.addComponent<Recorder>("late");
    frames(2);
    EXPECT_TRUE(calls.empty());
    o.setActive(true);
    EXPECT_THAT(calls, ElementsAre("late:awake", "late:onEnable"));
    calls.clear();
    // Off and on again before the first start: awake isn't repeated, and the start still comes
    // exactly once.
    o.setActive(false);
    o.setActive(true);
    frames(1);
    EXPECT_THAT(calls, ElementsAre("late:onDisable", "late:onEnable", "late:start",
                                   "late:fixedUpdate", "late:update", "late:lateUpdate"));
}

// The spawner's object is active, so addComponent runs awake and onEnable at once. The starts of
// that frame are already over, so the new component gets no start, update or lateUpdate until the
// next one.
TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void update() override {
            if (!done) object().addComponent<Recorder>("spawned");
            done = true;
        }
        bool done = false;
    };
    engine().create("s").addComponent<Spawner>();
    frames(1);
    EXPECT_THAT(calls, ElementsAre("spawned:awake", "spawned:onEnable"));
    calls.clear();
    frames(1);
    EXPECT_THAT(calls, ElementsAre("spawned:start", "spawned:fixedUpdate", "spawned:update",
                                   "spawned:lateUpdate"));
}

TEST_F(LifecycleTest, BuildScopeWakesAfterTheWholeSceneExists) {
    struct Reader : Component {
        void awake() override { sawPeer = peer != nullptr; }
        Object* peer = nullptr;
        bool sawPeer = false;
    };
    Reader* reader = nullptr;
    // Awake is held back until the lambda has returned. Without the scope it would run inside
    // addComponent, before peer is set on the next line, and sawPeer would stay false.
    build([&] {
        reader = &engine().create("r").addComponent<Reader>();
        reader->peer = &engine().create("p");  // wired after the component was added
    });
    EXPECT_TRUE(reader->sawPeer);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndDisabledComponentsSkipUpdate) {
    Object& parent = engine().create("p");
    Object& child = parent.createChild("c");
    auto& r = child.addComponent<Recorder>("c");
    frames(1);
    calls.clear();
    parent.setActive(false);
    EXPECT_THAT(calls, ElementsAre("c:onDisable"));
    // The child's own flag stays true while its parent is off, which is why switching the parent
    // back on is enough to bring it back.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(true);
    // The parent is active again, so from here the component's own flag alone keeps it from
    // updating. The onDisable this logs is cleared before the frame.
    r.setEnabled(false);
    calls.clear();
    frames(1);
    EXPECT_TRUE(calls.empty());
}

// Both components woke when they were added, and "off" was deactivated afterwards, so having been
// awake isn't enough to get the events. No frame runs, so they don't depend on start either.
TEST_F(LifecycleTest, ApplicationEventsReachAwokenComponentsOfActiveObjects) {
    engine().create("on").addComponent<Recorder>("on");
    Object& off = engine().create("off");
    off.addComponent<Recorder>("off");
    off.setActive(false);
    calls.clear();
    engine().applicationPause(true);
    engine().applicationPause(false);
    engine().applicationQuit();
    EXPECT_THAT(calls, ElementsAre("on:pause", "on:resume", "on:quit"));
}

// The hidden object is created first, so findFirst returns it when inactive ones are included and
// passes over it otherwise. The path given to find begins with a child of the object it is called
// on.
TEST_F(LifecycleTest, FindFirstByTypeNameAndTagSkipInactiveUnlessAsked) {
    struct Marker : Component {};
    Object& hidden = engine().create("hidden");
    hidden.addComponent<Marker>();
    hidden.setActive(false);
    Object& shown = engine().create("shown");
    shown.tag = "Player";
    auto& m = shown.addComponent<Marker>();
    EXPECT_EQ(engine().findFirst<Marker>(), &m);
    EXPECT_EQ(&engine().findFirst<Marker>(true)->object(), &hidden);
    EXPECT_EQ(engine().findObject("shown"), &shown);
    EXPECT_EQ(engine().findObject("hidden"), nullptr);
    EXPECT_EQ(engine().findWithTag("Player"), &shown);
    Object& bar = shown.createChild("Panel").createChild("Bar");
    EXPECT_EQ(shown.find("Panel/Bar"), &bar);
}

TEST_F(LifecycleTest, WeakReferenceReadsNullAfterDestroy) {
    Object& o = engine().create("gone");
    auto& r = o.addComponent<Recorder>("gone");
    // A weak reference doesn't keep its component alive. It still reads the component until the
    // deferred destroy is carried out in the frame below, and null after that.
    Weak<Recorder> weak = r.weakAs(&r);
    EXPECT_EQ(weak.get(), &r);
    o.destroy();
    frames(1);
    EXPECT_EQ(weak.get(), nullptr);
}

// A yaw of 90 degrees turns +z into +x, so the child's local (0, 0, 1) becomes (1, 0, 0), and with
// the parent at x = 10 it stands at x = 11. Setting a world position goes the other way: (10, 0,
// 5) is (0, 0, 5) from the parent, which turned back gives a local x of -5.
TEST_F(LifecycleTest, WorldPoseFollowsParent) {
    Object& parent = engine().create("p");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalRotation(Quat::yawDegrees(90));
    Object& child = parent.createChild("c");
    child.transform().setLocalPosition({0, 0, 1});
    Vec3 w = child.transform().position();
    EXPECT_NEAR(w.x, 11, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    child.transform().setPosition({10, 0, 5});
    EXPECT_NEAR(child.transform().localPosition().x, -5, 1e-5);
}

}  // namespace
