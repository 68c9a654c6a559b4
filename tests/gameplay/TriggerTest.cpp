// The car driving into tagged zones: turn arrows, the side wall and the parking spot.
#include "game/content/ZoneTags.h"
#include "game/gameplay/TriggerTags.h"
#include "tests/gameplay/ClassicSceneFixture.h"

namespace gameplay_testing {
namespace {

using TriggerTest = ClassicSceneTest;

// The predicate ends the drive as soon as the arrow shows, so the times below count from its
// appearance: it is still there after 1.4 s and gone after 1.55 s. The zone switches itself off,
// which is what keeps the arrow from showing twice in a run.
TEST_F(TriggerTest, ATurnZoneShowsItsArrowForOneAndAHalfSecondsPlaysTheCueAndIsGone) {
    load();
    ASSERT_TRUE(driveInto(*scene.turnZone, [&] { return manager().turnLeft->object().activeSelf(); }));
    EXPECT_FALSE(scene.turnZone->activeSelf()) << "fires once per run";
    EXPECT_EQ(sounds->count("TurnLeft"), 1);
    EXPECT_FALSE(manager().turnRight->object().activeSelf());
    advance(1.4);
    EXPECT_TRUE(manager().turnLeft->object().activeSelf());
    advance(0.15);
    EXPECT_FALSE(manager().turnLeft->object().activeSelf());
}

TEST_F(TriggerTest, ParkingStopsTheCarCelebratesAndWinsFiveSecondsLaterLongerWhenPaused) {
    struct Case {
        double pausedFor;
    } cases[] = {{0}, {10}};
    for (auto c : cases) {
        load();
        // Starting from zero makes the 3 coins checked at the end the reward of this win alone.
        Prefs::setInt(keys::Coins, 0);
        ASSERT_TRUE(driveInto(*scene.parkZone, [&] { return scene.body().isKinematic(); }));
        // The entry time is read from the game clock, which stands still during a pause. The
        // remaining wait below therefore comes out the same with and without the 10 paused
        // seconds.
        double entered = Time::time();
        EXPECT_TRUE(scene.parkedEffect->activeSelf());
        EXPECT_FALSE(manager().drvCam->object().activeSelf());
        // Parking hides the driving camera and all the driving controls at once, long before the
        // win panel appears.
        for (Object* o : {manager().drvControls, manager().drvCanvasObjectsContainer, manager().gameplayAllControls,
                          manager().steeringWheel}) {
            EXPECT_FALSE(o->activeSelf()) << o->name;
        }
        EXPECT_TRUE(manager().confettiParticles[0]->activeSelf());
        EXPECT_EQ(sounds->count("cheer"), 1);
        if (c.pausedFor > 0) {
            manager().Pause();
            advance(c.pausedFor);
            manager().Resume();
        }
        // Brings the clock to 4.8 s after entry, when the win panel must still be hidden; 0.3 s
        // more makes 5.1 s, past the five-second wait.
        advance(4.8 - (Time::time() - entered));
        EXPECT_FALSE(manager().winPanel->activeSelf()) << "paused " << c.pausedFor;
        advance(0.3);
        EXPECT_TRUE(manager().winPanel->activeSelf()) << "paused " << c.pausedFor;
        EXPECT_EQ(coins(), 3);
        // Sounds pile up across loads, so without this the second round would count two cheers.
        sounds->started.clear();
    }
}

TEST_F(TriggerTest, TheSideWallFailsTheRunOnTheClassicManagerInClassicAndHybrid) {
    // The stored mode is set before load(), so the whole run sees it. The fixture builds the
    // Classic manager in both modes, and that is the one whose lose panel has to open.
    for (int mode : {modes::Classic, modes::Hybrid}) {
        Prefs::setInt(keys::SelectedModeIndex, mode);
        load();
        ASSERT_TRUE(driveInto(*scene.sideWall, [&] { return manager().losePanel->activeSelf(); })) << mode;
        EXPECT_TRUE(log().contains("Yaha par fail onn krna hai"));
        EXPECT_TRUE(scene.body().isKinematic());
        EXPECT_TRUE(scene.sideWall->activeSelf()) << "the zone stays";
        EXPECT_EQ(manager().loseReasonText->text, "You touched a wall.") << "the lose panel says why";
        // Cleared so that the second mode has to write the message itself.
        log().clear();
    }
}

// The scripted scenes act on the City run's objects; the Classic scene has none.
TEST_F(TriggerTest, WithoutACityRunTheScriptedScenesDoNothing) {
    load();
    std::vector<Object*> zones;
    build([&] {
        int slot = 0;
        // The tags come from the content table, not from a list in this test, so a scene added
        // there is tried here too. Each zone gets a slot of its own.
        for (std::string_view tag : content::zone_tags::scriptedCityScenes()) {
            zones.push_back(&sceneZone(std::string(tag), slot++));
        }
    });
    frames(1);
    // Stops here if the table changed size; with no zones the loop below would pass without
    // testing anything.
    ASSERT_EQ(zones.size(), 14u);
    for (Object* zone : zones) {
        enter(*zone);
        advance(0.5);
        EXPECT_FALSE(scene.body().isKinematic()) << zone->tag;
    }
    // The longest wait of a scripted scene is 5 seconds, so 6 more cover even the zone entered
    // last. A delayed effect that ignored the missing City run would show by now.
    advance(6);
    EXPECT_FALSE(scene.body().isKinematic());
    EXPECT_TRUE(sounds->started.empty());
    EXPECT_EQ(manager().phase(), DrivingRun::Phase::Driving);
}

// Matching is by whole tag and exact case, so "Park" and "turnleft" get no reaction. Similar names
// may differ in kind: "level19Fire" is an instruction, "level19Characters" a scripted scene.
TEST_F(TriggerTest, TheTagTableMatchesExactly) {
    using trigger_tags::Reaction;
    struct Case {
        const char* tag;
        Reaction reaction;
    } cases[] = {
        {"TurnLeft", Reaction::TurnLeft},          {"TurnRight", Reaction::TurnRight},
        {"park", Reaction::Park},                  {"sideWall", Reaction::SideWall},
        {"Target", Reaction::Checkpoint},          {"L1Instruction1", Reaction::Instruction},
        {"level19Fire", Reaction::Instruction},    {"L07Mid", Reaction::ScriptedCityScene},
        {"level19Characters", Reaction::ScriptedCityScene},
        {"Park", Reaction::None},                  {"turnleft", Reaction::None},
        {"Untagged", Reaction::None},              {"", Reaction::None},
    };
    for (auto c : cases) EXPECT_EQ(trigger_tags::reactionFor(c.tag), c.reaction) << '"' << c.tag << '"';
    // The trailing space is part of the text and is compared too. A tag that has a reaction but no
    // instruction, such as "park", gives an empty string.
    EXPECT_EQ(trigger_tags::instructionText("L2Instruction2"), "Stop to hand over your ticket at the barrier ");
    EXPECT_EQ(trigger_tags::instructionText("park"), "");
}

}  // namespace
}  // namespace gameplay_testing
