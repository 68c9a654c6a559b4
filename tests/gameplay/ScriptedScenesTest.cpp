// The scripted City scenes on the headless City course: what each of the 14 tags does,
// at once or after its wait, a pause (time scale 0) stretching the waits, the cut-scenes'
// hold of the car, and a cut-scene playing once at a time.
#include <functional>

#include "tests/gameplay/CitySceneFixture.h"

namespace gameplay_testing {
namespace {

using M = MyCityModeGameManager;

// SetUp loads level 6, and the helpers read the manager, camera and car afresh at each call, so
// they stay valid when a test loads again. A cut-scene's hold shows as a kinematic car body.
class ScriptedScenesTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        load(6);
    }
    Animator& man() { return *manager().l07Midpointman->getComponent<Animator>(); }
    bool held() { return scene.body().isKinematic(); }
    bool shows(Camera* camera) { return Camera::current(engine()) == camera; }
    // The pointer to member is resolved against manager() when the check runs, not when the table
    // is built. A stored Object* would belong to a manager that the next load(6) replaces.
    std::function<bool()> shown(Object* M::*person) {
        return [this, person] { return (manager().*person)->activeSelf(); };
    }
    void enterZone(const char* tag) { enter(*scene.sceneZones.at(tag)); }
};

TEST_F(ScriptedScenesTest, EachTagDoesItsPartAtOnceOrAfterItsWaitAndAPauseStretchesTheWait) {
    // Each case loads the level afresh, and with it a new manager: read it each time.
    const auto m = [this]() -> M& { return manager(); };
    // The count must be exactly one, which works because the loop clears the recorded sounds after
    // each load.
    const auto taxiCalled = [&] { return sounds->count("taxi") == 1 && man().getBool("point"); };
    // State at the moment of entry: the cut-scene camera shows, the car is held, the canvas is
    // hidden, and the first set of arrows and checkpoints has given way to the second.
    const auto taxiStopped = [&] {
        return shows(m().l07MidCamera) && held() && !m().canvas->activeSelf() &&
               !m().l07Midpoint->activeSelf() && !m().Level7Arrows1->activeSelf() &&
               !m().Level7Checkpoints1->activeSelf() && m().Level7Arrows2->activeSelf() &&
               m().Level7Checkpoints2->activeSelf() && man().getBool("iswalk");
    };
    // State after the wait: the man is gone, the main camera shows again and the car is free,
    // while the second set of arrows stays on.
    const auto taxiGone = [&] {
        return !m().l07Midpointman->activeSelf() && m().canvas->activeSelf() && !held() &&
               !m().l07MidCamera->object().activeSelf() && shows(Camera::main(engine())) &&
               m().Level7Arrows2->activeSelf();
    };
    const auto flight = [&] {
        return m().l19MidCamera->object().getComponent<Animator>()->enabled();
    };
    // Coins change over in two steps: the first set is still active while the fire is shown, and
    // fireLeft expects the second set in its place together with the second checkpoints.
    const auto fireShown = [&] {
        return shows(m().l19MidCamera) && held() && flight() && !m().canvas->activeSelf() &&
               !m().l19Midpoint->activeSelf() && m().Level19FirePlaceCharacter->activeSelf() &&
               m().level19Coins1->activeSelf() && !m().level19Coins2->activeSelf();
    };
    const auto fireLeft = [&] {
        return !flight() && !m().Level19FirePlaceCharacter->activeSelf() && m().canvas->activeSelf() &&
               !m().level19Coins1->activeSelf() && m().level19Coins2->activeSelf() &&
               m().level19CheckPoints2->activeSelf() && !m().level19CheckPoints1->activeSelf() &&
               !held() && !m().l19MidCamera->object().activeSelf();
    };
    struct Case {
        const char* tag;
        // Zero means the effect is checked straight after entry. L07Mid and L19Mid are listed
        // twice, once for their start and once for their end 5 seconds later.
        double after;  // seconds of scaled time
        std::function<bool()> done;
    } cases[] = {
        {"Level1TriggerPointForCharactersAnimation", 0, shown(&M::Level1CharacterToShow)},
        {"Level2TriggerPointToStopCharactersAnimation", 0,
         [&] { return !m().Level2CharacterToHide->activeSelf(); }},
        {"Level5TriggerPointForCharactersAnimation", 0, shown(&M::Level5CharacterToShow)},
        {"Level6TriggerPointForCharacters", 5, shown(&M::Level6Character)},
        {"Level7TriggerPointForCharacters", 2, shown(&M::Level7Character)},
        {"TaxiCall", 0, taxiCalled},
        {"L07Mid", 0, taxiStopped},
        {"L07Mid", 5, taxiGone},
        {"Level12TriggerPointForCharactersAnimation", 0, shown(&M::Level12Character)},
        {"Level14TriggerPointForCharactersAnimation", 0, shown(&M::Level14Character)},
        {"Level15TriggerPointForCharactersAnimation", 0, shown(&M::Level15Character)},
        {"Level17TriggerPointForCharacters", 0, shown(&M::Level17Character)},
        {"level18Characters", 0, shown(&M::Level18Character)},
        {"level19Characters", 0, shown(&M::Level19Character)},
        {"L19Mid", 0, fireShown},
        {"L19Mid", 5, fireLeft},
    };
    // The first pass runs every row without a pause. The second puts 3 seconds at time scale 0
    // into the middle of each wait and skips the instant rows, which have no wait to stretch.
    for (double paused : {0.0, 3.0}) {
        for (const auto& c : cases) {
            if (paused > 0 && c.after == 0) continue;
            load(6);
            sounds->started.clear();
            // A check that already held before the zone was entered would prove nothing
            // afterwards.
            EXPECT_FALSE(c.done()) << c.tag << ": before the zone";
            enterZone(c.tag);
            if (c.after > 0) {
                // For a 5-second wait this runs 2.5 s, the pause, then 2.4 s: at 4.9 s of scaled
                // time nothing may have happened, and the 0.2 s below brings it to 5.1 s. If the
                // pause counted, the effect would show too early in the second pass.
                advance(c.after / 2);
                Time::setTimeScale(0);
                advance(paused);
                Time::setTimeScale(1);
                advance(c.after / 2 - 0.1);
                EXPECT_FALSE(c.done()) << c.tag << ": not yet, paused " << paused;
                advance(0.2);
            }
            EXPECT_TRUE(c.done()) << c.tag << ", paused " << paused;
        }
    }
}

// The end of a cut-scene lets go of its own hold only: the pause menu's hold and the
// frozen car of a finished run stay.
TEST_F(ScriptedScenesTest, ACutSceneNeverFreesACarThePauseOrTheEndOfTheRunHolds) {
    struct Case {
        const char* what;
        // Runs one second into the cut-scene, so the second hold is added while the cut-scene
        // still has its own.
        std::function<void()> during;
        bool heldAfter;
    } cases[] = {
        {"nothing else", [] {}, false},
        {"the pause menu", [&] { manager().Pause(); }, true},
        {"a lost run", [&] { manager().GameOver(); }, true},
    };
    for (const char* tag : {"L07Mid", "L19Mid"}) {
        for (const auto& c : cases) {
            load(6);
            enterZone(tag);
            advance(1);
            c.during();
            // Without a pause the cut-scene has run 1 + 4.2 = 5.2 s by now, just past its 5-second
            // end.
            advance(4.2);
            EXPECT_TRUE(manager().canvas->activeSelf())
                << tag << ", " << c.what << ": the cut-scene is over";
            EXPECT_EQ(held(), c.heldAfter) << tag << ", " << c.what;
            // Resume takes away the pause menu's hold. The car being free after it shows that the
            // cut-scene has left none of its own behind.
            if (manager().paused()) {
                manager().Resume();
                EXPECT_FALSE(held()) << tag << ": resumed";
            }
        }
    }
}

TEST_F(ScriptedScenesTest, ACutScenePlaysOnceAtATime) {
    Object* again = nullptr;
    // The second zone carries the same tag but is a separate object, so any guard kept per zone
    // would not stop a second copy. Only one kept for the cut-scene itself does.
    build([&] { again = &sceneZone("L07Mid", 20); });
    frames(1);
    enterZone("L07Mid");
    advance(2);
    // Taken while the first cut-scene is running, so the count already includes it and has to stay
    // the same after the second entry.
    const std::size_t playing = engine().scheduler().routineCount();
    enter(*again);  // a second zone of the tag while the first plays
    EXPECT_EQ(engine().scheduler().routineCount(), playing) << "no second copy";
    EXPECT_TRUE(held());
    // This is 2 + 3.1 = 5.1 s after the first entry but only 3.1 s after the second. Had the
    // second entry restarted the wait, the car would still be held here.
    advance(3.1);
    EXPECT_FALSE(held()) << "the first one's end lets go";
    EXPECT_TRUE(manager().canvas->activeSelf());
    EXPECT_FALSE(manager().l07MidCamera->object().activeSelf());
}

}  // namespace
}  // namespace gameplay_testing
