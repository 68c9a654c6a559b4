// The engine's lists of active components and its queue of pending starts: what each
// frame walks instead of every component. Changes made by a hook in the middle of a
// pass must land exactly as the written order says.
#include <gmock/gmock.h>

#include <functional>

#include "tests/support/EngineFixture.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every hook below appends "id:hook" here, so a single ElementsAre checks which hooks ran and in
// what order. SetUp empties it before each test, and tests clear it again where calls from their
// own setup would get in the way.
std::vector<std::string> calls;

class Probe : public Component {
public:
    explicit Probe(std::string id) : id_(std::move(id)) {}
    void start() override { note("start"); }
    // Notes itself before running the callback, so "first:update" comes ahead of whatever the
    // callback sets off. The exchange empties onUpdate before the call, which keeps a callback
    // from running again in the next frame.
    void update() override {
        note("update");
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    std::function<void()> onUpdate;  // runs once, in the next update

private:
    void note(const char* what) { calls.push_back(id_ + ":" + what); }
    std::string id_;
};

// A second type, to show that the lists by type keep apart.
class Other : public Component {};

class ActiveListsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        calls.clear();
    }
    // Object and component share the id. Without an inactive parent the component is enabled at
    // once, so "id:onEnable" is in calls before any frame runs.
    Probe& probe(const char* id, Object* parent = nullptr) {
        return engine().create(id, parent).addComponent<Probe>(id);
    }
    std::vector<Probe*> listed() { return engine().active<Probe>(); }
};

TEST_F(ActiveListsTest, ListByTypeFollowsEnableActivationAndDestroyInTheOrderAdded) {
    Object& parent = engine().create("parent");
    Probe& a = probe("a", &parent);
    Probe& b = probe("b");
    Probe& c = probe("c");
    engine().create("other").addComponent<Other>();
    EXPECT_THAT(listed(), ElementsAre(&a, &b, &c));
    EXPECT_EQ(engine().active<Other>().size(), 1u);

    b.setEnabled(false);
    parent.setActive(false);
    EXPECT_THAT(listed(), ElementsAre(&c));
    // c has stayed listed all along, so a list that appended on return would read c, a, b here;
    // the check expects a, b, c.
    parent.setActive(true);
    b.setEnabled(true);
    EXPECT_THAT(listed(), ElementsAre(&a, &b, &c))
        << "back in the order added, not the order enabled";

    // c now hangs under the parent that already holds a, so switching that parent off takes both
    // out and leaves b alone.
    c.object().setParent(&parent);
    parent.setActive(false);
    EXPECT_THAT(listed(), ElementsAre(&b)) << "a reparented component follows its new parent";
    parent.setActive(true);
    // Destroying is deferred, so a frame has to pass before the list is checked.
    b.object().destroy();
    frames(1);
    EXPECT_THAT(listed(), ElementsAre(&a, &c));
}

// The list is first asked for when both objects exist, so it has to be filled from components
// enabled earlier, not just from later changes.
TEST_F(ActiveListsTest, ListAskedForLateHoldsWhatIsAlreadyActive) {
    Probe& a = probe("a");
    probe("hidden").object().setActive(false);
    EXPECT_THAT(listed(), ElementsAre(&a));
}

TEST_F(ActiveListsTest, ChangesMadeDuringUpdateReachLaterComponentsThisFrame) {
    Probe& first = probe("first");
    Probe& enabledLater = probe("enabledLater");
    Probe& disabled = probe("disabled");
    Probe& destroyed = probe("destroyed");
    Probe& moved = probe("moved");
    Object& hidden = engine().create("hidden");
    hidden.setActive(false);
    frames(1);  // everyone has started
    // Disabled only after it has started, so enabling it again below brings onEnable and an update
    // but no second start.
    enabledLater.setEnabled(false);
    calls.clear();

    first.onUpdate = [&] {
        enabledLater.setEnabled(true);
        disabled.setEnabled(false);
        // Only marks the object: it loses its update at once, but its onDisable comes last in the
        // expected calls, at the end of the frame. setEnabled and setParent call their hooks on
        // the spot.
        destroyed.object().destroy();
        moved.object().setParent(&hidden);
    };
    frames(1);
    EXPECT_THAT(calls, ElementsAre("first:update", "enabledLater:onEnable", "disabled:onDisable",
                                   "moved:onDisable", "enabledLater:update", "destroyed:onDisable"))
        << "one enabled by an earlier update runs; disabled, destroyed and hidden ones do not";
}

TEST_F(ActiveListsTest, ComponentEnabledBehindThePassWaitsForTheNextFrame) {
    Probe& earlier = probe("earlier");
    Probe& last = probe("last");
    frames(1);
    earlier.setEnabled(false);
    calls.clear();
    // By now the pass has gone by the place of "earlier", so enabling it logs onEnable at once and
    // no update. In the next frame it is back in its old place, ahead of "last".
    last.onUpdate = [&] { earlier.setEnabled(true); };
    frames(1);
    EXPECT_THAT(calls, ElementsAre("last:update", "earlier:onEnable"));
    calls.clear();
    frames(1);
    EXPECT_THAT(calls, ElementsAre("earlier:update", "last:update"));
}

TEST_F(ActiveListsTest, PendingStartsRunInTheOrderAddedAndSkipWhatWasDisabledMeanwhile) {
    Object& later = engine().create("later");
    later.setActive(false);
    // The inactive parent keeps "early" from being enabled until after "shown" is. It still starts
    // first, because pending starts go by the order added.
    probe("early", &later);  // added first, shown second
    probe("shown");
    Probe& flicker = probe("flicker");
    flicker.setEnabled(false);
    later.setActive(true);
    // On and off again before any frame: the start that was waiting must be skipped in the next
    // pass, yet not lost, as the second half of the test checks.
    flicker.setEnabled(true);
    flicker.setEnabled(false);
    calls.clear();
    frames(1);
    EXPECT_THAT(calls, ElementsAre("early:start", "shown:start", "early:update", "shown:update"));

    calls.clear();
    flicker.setEnabled(true);
    frames(1);
    EXPECT_THAT(calls, ElementsAre("flicker:onEnable", "flicker:start", "early:update",
                                   "shown:update", "flicker:update"))
        << "a component disabled before its start starts when it is enabled again";
}

// Opener's start enables one object on each side of it. "after" lies ahead in the order added and
// starts in the same round; "before" lies behind and needs another round. Both rounds end before
// the first update, and the updates then go by the order added, so "before" leads there.
TEST_F(ActiveListsTest, ComponentEnabledByAStartStartsInTheSamePassWhenItComesLater) {
    struct Opener : Component {
        void start() override {
            calls.push_back("opener:start");
            for (Object* o : targets) o->setActive(true);
        }
        std::vector<Object*> targets;
    };
    Object& before = engine().create("before");
    before.setActive(false);
    before.addComponent<Probe>("before");
    auto& opener = engine().create("opener").addComponent<Opener>();
    Object& after = engine().create("after");
    after.setActive(false);
    after.addComponent<Probe>("after");
    // Filled in before the first frame, since start reads it then.
    opener.targets = {&before, &after};
    calls.clear();

    frames(1);
    EXPECT_THAT(calls, ElementsAre("opener:start", "before:onEnable", "after:onEnable",
                                   "after:start", "before:start", "before:update", "after:update"))
        << "the earlier one waits for the second round of starts, before update";
}

TEST_F(ActiveListsTest, DisabledAndDestroyedBeforeItsStartLeavesNothingBehind) {
    Probe& gone = probe("gone");
    gone.setEnabled(false);  // still waiting for its start
    gone.object().destroy();
    // The start still waiting must neither run nor touch the destroyed component. No second
    // onDisable comes either, as the component was already disabled when it was destroyed.
    frames(2);
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_THAT(calls, ElementsAre("gone:onEnable", "gone:onDisable"));
    // A newcomer shows that the queue still works after the dropped entry. calls isn't cleared, so
    // the earlier two lines stay at the front.
    probe("next");
    frames(1);
    EXPECT_THAT(calls, ElementsAre("gone:onEnable", "gone:onDisable", "next:onEnable", "next:start",
                                   "next:update"));
}

}  // namespace
