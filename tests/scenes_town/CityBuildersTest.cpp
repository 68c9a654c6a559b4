// The City's town and levels built headless from the shipped content, with the real
// engine model and physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/scenes/CityContent.h"
#include "game/scenes/CityLevelBuilder.h"
#include "game/scenes/TownBuilder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Object;
using engine::Vec3;

// Builds the town or one level from the shipped content inside the fixture's build step, then
// inspects the returned structs of object pointers. Names, tags, parents and active flags are
// compared with the content data that went in, so a change to the content moves most expectations
// with it. Heights are measured rather than read: a crate is dropped through the real physics and
// its resting place is taken. The pointers belong to the engine's scene, so a test that builds
// twice destroys the first root before going on.
class CityBuildersTest : public testing_support::EngineFixture {
protected:
    BuiltTown town(content::CityLight light) {
        BuiltTown built;
        build(
            [&] { built = buildTown(engine(), cityContent().town, ScenePalette::make(), light); });
        return built;
    }
    BuiltCityLevel level(const content::CityLevelData& data, int index) {
        BuiltCityLevel built;
        build([&] { built = buildCityLevel(engine(), data, index, ScenePalette::make()); });
        return built;
    }
    // A crate dropped above (x, z) comes to rest; returns the height of its bottom.
    float restingHeight(float x, float z) {
        // The crate is a 1 m cube whose position is its centre, so half a metre comes off to get
        // the bottom: resting on the ground its centre is at 0.5 and the result is 0. It starts at
        // height 6, which must be above the surface measured, and three seconds leave time to fall
        // and settle.
        Object& crate = engine().create("Crate");
        crate.transform().setPosition({x, 6, z});
        crate.addComponent<engine::BoxCollider>(Vec3{1, 1, 1});
        crate.addComponent<engine::RigidBody>(50.0f);
        advance(3);
        const float y = crate.transform().position().y - 0.5f;
        // The crate goes and a frame passes before the next measurement, so that no earlier crate
        // can lie under a later drop.
        crate.destroy();
        frames(1);
        return y;
    }
};

TEST_F(CityBuildersTest, TheTownIsOneStaticRootThatCarsStandOn) {
    BuiltTown built = town(content::CityLight::day);
    ASSERT_EQ(built.root->name, "City");
    ASSERT_NE(built.fireBuilding, nullptr);
    EXPECT_EQ(built.fireBuilding->name, "FireBuilding");
    // Nothing in it moves: looks and colliders only.
    std::vector<Object*> todo{built.root};
    // Visits the root and everything below it with an explicit stack. The casts also accept
    // derived types, so a box collider passes as a collider, while a rigid body or an animator
    // fails. The expectation does not stop the walk, so one run names each offender.
    while (!todo.empty()) {
        Object* o = todo.back();
        todo.pop_back();
        for (const auto& c : o->components()) {
            const bool still = dynamic_cast<engine::MeshRenderer*>(c.get()) ||
                               dynamic_cast<engine::Collider*>(c.get());
            EXPECT_TRUE(still) << o->name
                               << " carries a component that is neither a look nor a collider";
        }
        todo.insert(todo.end(), o->children().begin(), o->children().end());
    }
    // The deck's expected height is its own box height, which holds for a box standing on the
    // ground at 0. The avenue and pavement heights are fixed numbers here.
    const auto& plaza = cityContent().town.decks.front().box;
    EXPECT_NEAR(restingHeight(0, 1.5f), 0, 0.05f) << "the avenue";
    EXPECT_NEAR(restingHeight(-18, 14), 0.15f, 0.05f) << "the pavement of the plaza";
    EXPECT_NEAR(restingHeight(plaza.pos.x, plaza.pos.z), plaza.size.y, 0.05f) << "the upper deck";
}

TEST_F(CityBuildersTest, LampsGlowAtDusk) {
    const auto& props = cityContent().town.props;
    // The number in a lamp's name is its index among all props, not among lamps: if the first lamp
    // is the fifth prop, the path is Props/Lamp4/LampHead. With no lamp in the content the index
    // equals the prop count, and the null check in the loop fails.
    const auto lamp = std::find_if(props.begin(), props.end(), [](const auto& p) {
        return p.kind == content::TownPropKind::lamp;
    });
    const std::string head = "Props/Lamp" + std::to_string(lamp - props.begin()) + "/LampHead";
    for (auto light : {content::CityLight::day, content::CityLight::dusk}) {
        BuiltTown built = town(light);
        ASSERT_NE(built.root->find(head), nullptr);
        EXPECT_EQ(built.root->find(head)->getComponent<engine::MeshRenderer>()->material()->name,
                  light == content::CityLight::dusk ? "lamp_lit" : "lamp_off");
        built.root->destroy();
        frames(1);
    }
}

// Level 7 has every part a City level adds: checkpoints, a passenger who is one of its
// characters, sets round a mid-point.
TEST_F(CityBuildersTest, ALevelsCheckpointsPassengersAndSetsAreWiredByName) {
    // A copy, so the character added below stays out of the shared content. Index 6 gives the name
    // CityLevel07, as names count from one.
    content::CityLevelData data = cityContent().levels[6];
    data.characters.push_back({"RoadsideMan", {{-27, 0.15f, 100}, 270}, false});
    BuiltCityLevel built = level(data, 6);
    Object& root = *built.level.root;
    EXPECT_EQ(root.name, "CityLevel07");
    EXPECT_EQ(built.parkTrigger->tag, "park");
    EXPECT_EQ(built.level.startMarker->transform().position().x, data.level.start.pos.x);

    // Must hold before the loop, which indexes both lists with the same i.
    ASSERT_EQ(built.checkpoints.size(), data.checkpoints.size());
    for (std::size_t i = 0; i < built.checkpoints.size(); ++i) {
        const Object& c = *built.checkpoints[i];
        EXPECT_EQ(c.name, "Checkpoint" + std::to_string(i + 1));
        EXPECT_EQ(c.tag, "Target");
        ASSERT_TRUE(c.getComponent<engine::Collider>()->isTrigger());
        // The dispatcher moves the respawn point to the zone's first child.
        const Object& respawn = *c.children().front();
        EXPECT_EQ(respawn.name, "Respawn");
        const Vec3 at = respawn.transform().position(), want = data.checkpoints[i].respawn.pos;
        EXPECT_NEAR(at.x, want.x, 1e-3f);
        EXPECT_NEAR(at.z, want.z, 1e-3f);
        // The rotation gives radians, so it is turned into degrees first. The remainder folds the
        // difference into -180..180, so equal headings written differently match: -90 against 270
        // differs by -360, which folds to 0.
        const float yaw = respawn.transform().rotation().yaw() / engine::kDegToRad;
        EXPECT_NEAR(std::remainder(yaw - data.checkpoints[i].respawn.yaw, 360.0f), 0, 0.1f);
        // Set 1 under Set1/Checkpoints, set 2 under Set2/Checkpoints.
        EXPECT_EQ(c.parent(), built.sets[data.checkpoints[i].set - 1].checkpoints);
    }
    // Iterates by reference because the first set is recognised by its address; a copy would never
    // equal it.
    for (const auto& set : built.sets) {
        ASSERT_NE(set.root, nullptr);
        EXPECT_FALSE(set.arrows->children().empty());
        EXPECT_TRUE(set.coins->children().empty())
            << "level 7 swaps its arrows and checkpoints only";
        // Set 2 waits for the mid-point.
        const bool first = &set == &built.sets[0];
        for (Object* group : {set.arrows, set.checkpoints, set.coins})
            EXPECT_EQ(group->activeSelf(), first);
    }
    ASSERT_NE(built.midpoint, nullptr);
    EXPECT_EQ(built.midpoint->tag, "L07Mid");

    ASSERT_EQ(built.passengers.size(), 1u);
    EXPECT_EQ(built.passengers[0], built.characters["l07Midpointman"])
        << "the roadside man is the fare";
    EXPECT_EQ(root.find("PassengerStop1"), built.passengerStops[0]);
    EXPECT_TRUE(built.passengerStops[0]->getComponent<engine::Collider>()->isTrigger());

    // Asserted before the lookups below, since indexing a map with an absent name inserts a null
    // pointer, which would then be dereferenced.
    ASSERT_EQ(built.characters.count("RoadsideMan"), 1u);
    EXPECT_EQ(root.find("Characters/RoadsideMan"), built.characters["RoadsideMan"]);
    EXPECT_FALSE(built.characters["RoadsideMan"]->activeSelf());
    const auto* moves = built.characters["RoadsideMan"]->getComponent<engine::Animator>();
    ASSERT_NE(moves, nullptr);
    EXPECT_TRUE(moves->controller->hasParameter("point") &&
                moves->controller->hasParameter("iswalk"));
    ASSERT_EQ(built.instructionZones.size(), 1u);
    EXPECT_EQ(built.instructionZones[0]->tag, "DropThePassenger");
    std::vector<std::string> scenes;
    for (Object* zone : built.sceneZones) scenes.push_back(zone->tag);
    // Compares the order of the zones as well as their tags.
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"Level7TriggerPointForCharacters", "TaxiCall", "L07Mid"}));
}

}  // namespace
