// The car model: every part drawn with its own kind of material, within the triangle
// budget, the lamps' glow following the car's state.
#include <gtest/gtest.h>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ProceduralModels.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class CarModelTest : public testing_support::EngineFixture {};

// Adds up the whole tree below the object, itself included. A renderer without a custom mesh
// counts as two triangles, the cost of a flat quad.
int trianglesUnder(const Object& o) {
    int n = 0;
    for (const auto* r : o.getComponents<MeshRenderer>())
        n += r->shape.custom ? r->shape.custom->geometry.triangleCount() : 2;
    for (const Object* c : o.children()) n += trianglesUnder(*c);
    return n;
}

TEST_F(CarModelTest, ABuiltCarHasItsPartsWheelsAndShadowWithinTheBudget) {
    auto paint = makeMaterial("paint", {0.2f, 0.4f, 0.9f, 1});
    // The sport shape adds a spoiler and sets 12 spokes, so the budget is checked on a more
    // detailed car as well as on the default one.
    CarShape sport;
    sport.spoiler = true;
    sport.spokes = 12;
    for (const CarShape& s : {CarShape{}, sport}) {
        Object& root = engine().create("Car");
        CarModelParts parts = buildCarModel(root, s, paint, CarUse::driven);
        EXPECT_LE(trianglesUnder(root), 3000);
        // The body must use the very material passed in, since a copy would not follow later
        // changes to the caller's paint.
        EXPECT_EQ(parts.body->getComponent<MeshRenderer>()->material(), paint);
        for (const char* part :
             {"Glass", "Trim", "Headlamps", "TailLamps", "ReverseLamps", "ContactShadow"}) {
            // Has to be an ASSERT, because the lines below use the found parts without checking
            // them again.
            ASSERT_NE(root.find(part), nullptr) << part;
        }
        EXPECT_GT(root.find("Glass")->getComponent<MeshRenderer>()->material()->skyReflection, 0);
        EXPECT_TRUE(
            root.find("ContactShadow")->getComponent<MeshRenderer>()->material()->transparent);
        for (Object* wheel : parts.wheels) {
            ASSERT_NE(wheel, nullptr);
            // The spoked rim hangs from the wheel object, which the car turns and spins.
            ASSERT_NE(wheel->find("Tyre"), nullptr);
            // The wheel's centre sits one radius up, so the tyre's lowest point is at height 0,
            // where the car stands.
            EXPECT_NEAR(wheel->transform().localPosition().y, s.wheelRadius, 1e-5f);
        }
    }
}

TEST_F(CarModelTest, ParkedCarsAreDrawnWithFewerTriangles) {
    Object& driven = engine().create("Driven");
    Object& parked = engine().create("Parked");
    buildCarModel(driven, CarShape{}, makeMaterial("p", {}), CarUse::driven);
    buildCarModel(parked, CarShape{}, makeMaterial("p", {}));
    // Parked cars must stay below 60 percent of a driven one. The product is taken before the
    // division: 2500 triangles give a limit of 1500, whereas 6 / 10 on its own would be 0 in
    // integers.
    EXPECT_LT(trianglesUnder(parked), trianglesUnder(driven) * 6 / 10);
}

TEST_F(CarModelTest, LampsGlowForBrakingAndReversing) {
    Object& root = engine().create("Car");
    // Only a driven car gets lamp materials to switch. For the parked one, built without a CarUse
    // argument, brake is null, so code that lights lamps must not count on having one.
    const CarLampMaterials own =
        buildCarModel(root, CarShape{}, makeMaterial("paint", {}), CarUse::driven).lamps;
    const CarLampMaterials parked =
        buildCarModel(engine().create("Parked"), CarShape{}, makeMaterial("paint", {})).lamps;
    EXPECT_NE(own.brake, nullptr) << "a driven car lights its own lamps";
    EXPECT_EQ(parked.brake, nullptr) << "a parked car's are part of its trim";
    // Red alone is enough here, as each lamp is compared only with its own unlit value.
    auto glow = [](const MaterialRef& m) { return m->emissive.r; };
    lightCarLamps(own, false, false);
    // Both baselines are read after an explicit switch-off, so they don't depend on how the car
    // was built.
    const float brakeOff = glow(own.brake), reverseOff = glow(own.reverse);
    lightCarLamps(own, true, false);
    EXPECT_GT(glow(own.brake), brakeOff * 2);
    EXPECT_EQ(glow(own.reverse), reverseOff);
    // Going straight from braking to reversing has to bring the brake lamp back to exactly its
    // baseline. That holds only if each call sets the glow outright instead of adding to it, and
    // if each flag touches its own lamp alone.
    lightCarLamps(own, false, true);
    EXPECT_EQ(glow(own.brake), brakeOff);
    EXPECT_GT(glow(own.reverse), reverseOff * 5);
}

}  // namespace
