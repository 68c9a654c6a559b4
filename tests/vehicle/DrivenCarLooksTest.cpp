// The looks of a driven car follow the real controller: brake lamps while it brakes,
// reversing lamps in reverse, rims that turn as the wheels roll, dust while the handbrake
// slides it.
#include <gtest/gtest.h>

#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/ProceduralModels.h"
#include "engine/vehicle/CarLamps.h"
#include "engine/vehicle/SkidDust.h"
#include "tests/vehicle/CarFixture.h"

namespace vehicle_test {
namespace {

// A test has to call modelledCar() first: it fills parts_ and dust_, which lit() and dusty() read,
// and dust_ is null until then.
class DrivenCarLooksTest : public CarFixture {
protected:
    struct Lit {
        bool brake, reverse;
    };
    // Lit lamps glow at more than half strength; dark ones at a third or less.
    Lit lit() const {
        return {parts_.lamps.brake->emissive.r > 0.5f, parts_.lamps.reverse->emissive.r > 0.5f};
    }
    CarController& modelledCar() {
        lot();
        CarController& c = car();
        // Lets a held brake turn into reverse at a standstill, which the lamp steps rely on.
        c.brakeReverses = true;
        Object& model = c.object().createChild("Model");
        model.transform().setLocalPosition({0, -0.72f, 0});
        parts_ = buildCarModel(model, CarShape{}, makeMaterial("paint", {}), CarUse::driven);
        for (int i = 0; i < 4; ++i) c.setWheelObject(i, parts_.wheels[std::size_t(i)]);
        c.object().addComponent<CarLamps>().lamps = parts_.lamps;
        auto& dust = c.object().addComponent<SkidDust>();
        for (std::size_t i = 0; i < 2; ++i) {
            Object& puff = c.object().createChild("Dust");
            puff.addComponent<ParticleEmitter>().kind = ParticleEmitter::Kind::Dust;
            // Off to begin with, so an active puff later means it was switched on during the
            // drive.
            puff.setActive(false);
            dust.puffs[i] = &puff;
        }
        dust_ = &dust;
        advance(0.5);
        return c;
    }
    bool dusty() const { return dust_->puffs[0]->activeSelf() && dust_->puffs[1]->activeSelf(); }
    CarModelParts parts_;
    SkidDust* dust_ = nullptr;
};

TEST_F(DrivenCarLooksTest, BrakeLampsWhileBrakingReversingLampsInReverse) {
    CarController& c = modelledCar();
    // The steps run on one car, each starting from the motion the last one left, and the lamps are
    // read only at a step's end. Braking for 0.3 s ends still rolling forward; 3 s more ends in
    // reverse, where throttle works against the roll and lights both pairs.
    struct Step {
        const char* what;
        float throttle, brake, seconds;
        Lit expected;
    } steps[] = {
        {"driving off", 1, 0, 1.5, {false, false}},
        {"braking", 0, 1, 0.3, {true, false}},
        {"brake held to a stop, then backing up", 0, 1, 3.0, {false, true}},
        {"the pedal against the backward roll", 1, 0, 0.2, {true, true}},
    };
    for (const Step& s : steps) {
        drive(c, s.seconds, s.throttle, 0, s.brake);
        EXPECT_EQ(lit().brake, s.expected.brake) << s.what;
        EXPECT_EQ(lit().reverse, s.expected.reverse) << s.what;
    }
    // The last step left the brake lamps lit, so dark ones here show that freezing the car puts
    // them out.
    c.object().getComponent<RigidBody>()->setKinematic(true);  // frozen, as on a win
    frames(2);
    EXPECT_FALSE(lit().brake);
}

TEST_F(DrivenCarLooksTest, TheRimsTurnAsTheWheelsRoll) {
    CarController& c = modelledCar();
    Object* rim = parts_.wheels[2]->find("Tyre");
    const Quat before = rim->transform().rotation();
    drive(c, 0.4, 1);
    const Quat after = rim->transform().rotation();
    // The dot product of two unit quaternions is the cosine of half the angle between them, so 0.3
    // here means 0.6 rad, about 34 degrees. abs is needed because q and -q are the same rotation;
    // min keeps a rounded value above 1 from making acos return NaN.
    const float turned =
        std::acos(std::min(1.0f, std::abs(before.w * after.w + before.x * after.x +
                                          before.y * after.y + before.z * after.z)));
    EXPECT_GT(turned, 0.3f) << "the spokes go round with the wheel";
}

TEST_F(DrivenCarLooksTest, DustRisesWhileTheHandbrakeSlidesTheCar) {
    CarController& c = modelledCar();
    drive(c, 2.5, 1);
    EXPECT_FALSE(dusty()) << "driving on";
    c.setHandbrakeInput(1);
    drive(c, 0.2, 0);
    EXPECT_TRUE(dusty()) << "sliding on the handbrake";
    // drive() leaves the handbrake input alone, so it is still pulled here: the dust has to end
    // with the slide, not with the lever.
    drive(c, 5, 0, 0, 1);
    EXPECT_FALSE(dusty()) << "at a standstill";
}

}  // namespace
}  // namespace vehicle_test
