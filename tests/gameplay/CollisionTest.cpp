// Obstacle hits, hearts and the lose panel; the barrier zone; the blinking obstacle.
#include "tests/gameplay/ClassicSceneFixture.h"

namespace gameplay_testing {
namespace {

// Counts the contacts its obstacle hears, whatever touched it.
class ContactCounter : public Component {
public:
    void onCollisionEnter(const Collision&) override { ++contacts; }
    int contacts = 0;
};

using CollisionTest = ClassicSceneTest;

// The hearts go out in order, one per hit: after hit 1 only the first is hidden, and after hit 3
// none is left, yet the run goes on. It is the fourth hit that fails it.
TEST_F(CollisionTest, ThreeHitsOnThreeObstaclesCostTheHeartsAndTheFourthFailsTheRun) {
    load();
    // Separate cones are used because each obstacle has its own cooldown, so hits on different
    // ones count without waiting.
    Object* cones[] = {scene.cone, &cone("Cone2", -3 * kLane), &cone("Cone3", -2 * kLane)};
    Object* hearts[] = {scene.hearts->redHeart1, scene.hearts->redHeart2, scene.hearts->redHeart3};
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(hit(*cones[k - 1])) << "hit " << k;
        EXPECT_EQ(manager().collisionsCount, k);
        EXPECT_EQ(Prefs::getInt(keys::TotalCollisions), k);
        EXPECT_EQ(device().vibrations, k);
        EXPECT_EQ(sounds->count("hit"), k);
        for (int h = 0; h < 3; ++h) EXPECT_EQ(hearts[h]->activeSelf(), h >= k) << "hit " << k << " heart " << h;
    }
    EXPECT_FALSE(manager().losePanel->activeSelf()) << "the level goes on";
    // Lets the first cone's three seconds run out, so that hitting it again counts as the fourth
    // hit.
    advance(3.1);
    ASSERT_TRUE(hit(*cones[0]));
    EXPECT_EQ(manager().collisionsCount, 4);
    EXPECT_TRUE(manager().losePanel->activeSelf());
    EXPECT_EQ(manager().loseReasonText->text, "Four hits: you are out of hearts.") << "the lose panel says why";
    EXPECT_TRUE(scene.body().isKinematic());
}

// The probe hears every touch while the manager counts only those outside the cooldown, so the two
// numbers part at the second contact: 2 contacts, 1 hit.
TEST_F(CollisionTest, OneObstacleCountsOneHitPerThreeSeconds) {
    load();
    auto& probe = scene.cone->addComponent<ContactCounter>();
    ASSERT_TRUE(hit(*scene.cone));
    double first = Time::time();
    ASSERT_TRUE(driveInto(*scene.cone, [&] { return probe.contacts == 2; }));
    backOff(*scene.cone);
    // A second contact later than three seconds would rightly count, so the check below means
    // something only inside that time.
    ASSERT_LT(Time::time() - first, 3);
    EXPECT_EQ(manager().collisionsCount, 1) << "cooling down";
    EXPECT_EQ(device().vibrations, 1);
    // Waits just for the rest of the cooldown: if 1.8 seconds have passed, it advances 1.3.
    advance(3 - (Time::time() - first) + 0.1);
    ASSERT_TRUE(hit(*scene.cone));
    EXPECT_EQ(manager().collisionsCount, 2);
}

TEST_F(CollisionTest, AContactNotTaggedPlayerNeitherCountsNorVibratesNorBlinks) {
    load();
    auto& probe = scene.cone->addComponent<ContactCounter>();
    Object& crate = engine().create("Crate");
    crate.transform().setPosition({-4 * kLane, 0.5f, -3});
    crate.addComponent<BoxCollider>(Vec3::one());
    auto& body = crate.addComponent<RigidBody>(50.0f);
    body.setVelocity({0, 0, 4});
    for (int i = 0; i < 120 && probe.contacts == 0; ++i) frames(1);
    // Proves that the crate really touched the cone; without a contact, the zeros below would show
    // nothing.
    ASSERT_EQ(probe.contacts, 1);
    EXPECT_EQ(manager().collisionsCount, 0);
    EXPECT_EQ(device().vibrations, 0);
    EXPECT_EQ(scene.cone->getComponent<MeshRenderer>()->material(), coneNormal);
}

TEST_F(CollisionTest, TheBarrierAnimatorRunsOnlyWhileTheCarWaitsInItsZone) {
    load();
    const float zoneStart = scene.barrierZone->transform().position().z - 1;
    bool ranWhileMoving = false;
    // The condition is also the sampler: it notes on each frame whether the animator ran, and ends
    // the drive once the car is past the zone's centre less 1.
    ASSERT_TRUE(driveInto(*scene.barrierZone, [&] {
        ranWhileMoving |= scene.barrier->enabled();
        return scene.car->transform().position().z > zoneStart;
    }));
    EXPECT_FALSE(ranWhileMoving) << "a car driving into the zone does not lift the arm";
    advance(1.5);  // braking, then standing at the barrier
    EXPECT_TRUE(scene.barrier->enabled());
    scene.controller().setBrakeInput(0);
    scene.controller().setThrottleInput(1);
    bool stopped = false;
    // Gives the car up to 240 frames to leave, since the moment at which the animator stops
    // depends on how it pulls away.
    for (int i = 0; i < 240 && !stopped; ++i) {
        frames(1);
        stopped = !scene.barrier->enabled();
    }
    EXPECT_TRUE(stopped) << "the car drove on";
    advance(2);
    EXPECT_GT(scene.car->transform().position().z, scene.barrierZone->transform().position().z + 2);
    EXPECT_FALSE(scene.barrier->enabled()) << "the arm holds where it is once the car has gone";
}

TEST_F(CollisionTest, ABlinkingObstacleEndsOnItsNormalMaterial) {
    load();
    auto* renderer = scene.cone->getComponent<MeshRenderer>();
    ASSERT_TRUE(driveInto(*scene.cone, [&] { return renderer->material() == coneBlink; }));
    backOff(*scene.cone);
    // Starts with true because the drive above ended on the blink material. Recording only changes
    // makes the result independent of how many frames each blink lasts: three blinks, each
    // followed by the normal material.
    std::vector<bool> runs{true};  // blink material or not, one entry per change
    for (int i = 0; i < 200; ++i) {
        frames(1);
        bool blink = renderer->material() == coneBlink;
        if (blink != runs.back()) runs.push_back(blink);
    }
    EXPECT_EQ(runs, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(renderer->material(), coneNormal);
}

}  // namespace
}  // namespace gameplay_testing
