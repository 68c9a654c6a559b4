/*
 * Builds a person out of simple shapes hung from joint objects, and builds the clips that move
 * those joints. The two halves meet in the object names: buildPerson() creates the hierarchy, and
 * the clips of personMoves() address it by paths such as "Person/Body/ArmL", so a renamed object
 * needs the same change in the clips. Materials and the animator controller are made on first use
 * and then shared, while the objects are made anew for each person.
 */
#include "game/scenes/PersonBuilder.h"

#include <array>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/scenes/SceneShapes.h"

using engine::Color;
using engine::Keyframe;
using engine::MaterialRef;
using engine::MeshKind;
using engine::Object;
using engine::Vec3;
using namespace scene_shapes;

namespace {

// walk() also uses this height for its body keys, so the figure and the clip stay in step when it
// changes.
constexpr float kHip = 0.92f;       // hip joints above the feet
constexpr float kShoulder = 0.55f;  // shoulder joints above the hips
constexpr float kArmLength = 0.6f;
constexpr float kLegLength = kHip;

struct Look {
    Color shirt, trousers, skin, hair;
};

// Shirt, trousers, skin and hair of each look.
constexpr std::array<Look, kPersonLooks> kLooks{{
    {{0.85f, 0.3f, 0.25f, 1},
     {0.2f, 0.22f, 0.3f, 1},
     {0.87f, 0.68f, 0.55f, 1},
     {0.25f, 0.17f, 0.1f, 1}},
    {{0.25f, 0.45f, 0.8f, 1},
     {0.35f, 0.3f, 0.25f, 1},
     {0.55f, 0.38f, 0.26f, 1},
     {0.08f, 0.07f, 0.06f, 1}},
    {{0.3f, 0.65f, 0.35f, 1},
     {0.15f, 0.15f, 0.17f, 1},
     {0.95f, 0.78f, 0.65f, 1},
     {0.8f, 0.65f, 0.3f, 1}},
    {{0.95f, 0.8f, 0.2f, 1},
     {0.25f, 0.3f, 0.45f, 1},
     {0.7f, 0.5f, 0.36f, 1},
     {0.3f, 0.2f, 0.12f, 1}},
    {{0.6f, 0.35f, 0.7f, 1},
     {0.3f, 0.3f, 0.32f, 1},
     {0.4f, 0.27f, 0.18f, 1},
     {0.1f, 0.08f, 0.07f, 1}},
    {{0.92f, 0.92f, 0.9f, 1},
     {0.12f, 0.2f, 0.4f, 1},
     {0.9f, 0.72f, 0.6f, 1},
     {0.6f, 0.6f, 0.62f, 1}},
}};

// The materials of a look, made once and shared by every person who wears it.
struct Wardrobe {
    MaterialRef shirt, trousers, skin, hair, shoes;
};

// The reference points into a static array, so it stays valid for callers after the return.
const Wardrobe& wardrobe(int look) {
    static std::array<Wardrobe, kPersonLooks> made;
    // The second modulo brings negative numbers into range: -1 % 6 is -1, plus 6 is 5, and 5 % 6
    // stays 5.
    const auto i = static_cast<std::size_t>(((look % kPersonLooks) + kPersonLooks) % kPersonLooks);
    Wardrobe& w = made[i];
    // An empty shirt reference marks a look that has not been made yet; the five materials are
    // then filled in together.
    if (!w.shirt) {
        const std::string n = "person" + std::to_string(i) + "_";
        w.shirt = engine::makeMaterial(n + "shirt", kLooks[i].shirt);
        w.trousers = engine::makeMaterial(n + "trousers", kLooks[i].trousers);
        w.skin = engine::makeMaterial(n + "skin", kLooks[i].skin);
        w.hair = engine::makeMaterial(n + "hair", kLooks[i].hair);
        w.shoes = engine::makeMaterial("person_shoes", {0.1f, 0.1f, 0.1f, 1});
    }
    return w;
}

void part(Object& parent, const char* name, MeshKind kind, Vec3 size, const MaterialRef& m,
          Vec3 at) {
    draw(child(parent, name, at), {kind, size, 0, 8}, m);
}

// A limb hanging from its joint: the sleeve or trouser leg, then the hand or shoe.
Object& limb(Object& body, const char* name, Vec3 joint, float length, float thickness,
             const MaterialRef& cloth, const MaterialRef& end, Vec3 endSize, float endForward) {
    // The joint sits at the top of the limb and the cloth is centred half a length below it, so
    // turning the joint swings the limb from the shoulder or hip.
    Object& j = child(body, name, joint);
    part(j, "Cloth", MeshKind::Box, {thickness, length, thickness}, cloth, {0, -length / 2, 0});
    // The 0.02 pushes the end piece up into the cloth to leave no gap. For a leg, the cloth is
    // 0.84 long and the shoe 0.08 high: the shoe's centre lies at -0.86, so it spans -0.82 to
    // -0.90 and overlaps the cloth's last 0.02.
    part(j, "End", MeshKind::Box, endSize, end, {0, -length - endSize.y / 2 + 0.02f, endForward});
    return j;
}

}  // namespace

Object& buildPerson(Object& parent, int look) {
    const Wardrobe& w = wardrobe(look);
    Object& person = child(parent, "Person");
    // Lifting the body to hip height leaves the person's origin at the feet; the heights of the
    // parts below are measured from the hips.
    Object& body = child(person, "Body", {0, kHip, 0});
    part(body, "Torso", MeshKind::Box, {0.42f, 0.58f, 0.24f}, w.shirt, {0, 0.3f, 0});
    part(body, "Neck", MeshKind::Box, {0.1f, 0.08f, 0.1f}, w.skin, {0, 0.62f, 0});
    part(body, "Head", MeshKind::Sphere, {0.24f, 0.24f, 0.24f}, w.skin, {0, 0.77f, 0.01f});
    part(body, "Hair", MeshKind::Box, {0.25f, 0.09f, 0.25f}, w.hair, {0, 0.86f, -0.01f});
    for (float side : {-1.0f, 1.0f}) {
        // The 0.08 taken off makes room for the hand or shoe at the end of the limb.
        limb(body, side < 0 ? "ArmL" : "ArmR", {side * 0.27f, kShoulder, 0}, kArmLength - 0.08f,
             0.11f, w.shirt, w.skin, {0.09f, 0.1f, 0.09f}, 0);
        limb(body, side < 0 ? "LegL" : "LegR", {side * 0.1f, 0, 0}, kLegLength - 0.08f, 0.15f,
             w.trousers, w.shoes, {0.14f, 0.08f, 0.26f}, 0.05f);
    }
    return person;
}

namespace {

using Keys = std::vector<Keyframe<Vec3>>;
using Clip = std::shared_ptr<engine::AnimationClip>;

const Vec3 kArmRaised{-150, 0, -12};  // hailing: up and a little out

// Standing: a slow breath in the arms.
Clip idle() {
    auto c = std::make_shared<engine::AnimationClip>("Idle");
    // The keys at 3 s repeat those at 0, so the loop closes without a jump. The single keys hold
    // the figure at its parent's origin and the legs straight.
    c->looping()
        .position("Person", {{0, {}}})
        .rotation("Person/Body/ArmL", {{0, {0, 0, 2}}, {1.5f, {0, 0, 4}}, {3, {0, 0, 2}}})
        .rotation("Person/Body/ArmR", {{0, {0, 0, -2}}, {1.5f, {0, 0, -4}}, {3, {0, 0, -2}}})
        .rotation("Person/Body/LegL", {{0, {}}})
        .rotation("Person/Body/LegR", {{0, {}}});
    return c;
}

// The right arm goes up and stays up.
Clip point() {
    auto c = std::make_shared<engine::AnimationClip>("Point");
    // The clip does not ask to loop, and its last key is the raised pose from which walk() starts
    // when `fromRaised` is set.
    c->rotation("Person/Body/ArmR", {{0, {}}, {0.4f, kArmRaised}})
        .rotation("Person/Body/ArmL", {{0, {0, 0, 2}}});
    return c;
}

// Steps straight ahead, two strides a second, then stands; `fromRaised` lowers the
// hailing arm first.
Clip walk(const char* name, bool fromRaised) {
    constexpr float T = kPersonWalkSeconds;
    constexpr float swing = 24, arm = 18;
    auto c = std::make_shared<engine::AnimationClip>(name);
    Keys legL{{0, {}}}, legR{{0, {}}}, armL{{0, {}}}, armR{{0, fromRaised ? kArmRaised : Vec3{}}};
    Keys bob{{0, {0, kHip, 0}}};
    const float start = fromRaised ? 0.4f : 0.0f;  // the left arm waits for the right
    // Key times are 0.25, 0.75, 1.25 and 1.75, and s changes sign at each, so the legs swap sides
    // every half second. Each arm swings against the leg on its own side: at 0.25 the left leg is
    // at -24 and the left arm at 18.
    for (float t = 0.25f, s = 1; t < T; t += 0.5f, s = -s) {
        legL.push_back({t, {-swing * s, 0, 0}});
        legR.push_back({t, {swing * s, 0, 0}});
        armL.push_back({t, {arm * s, 0, 0}});
        // With `fromRaised` the key at 0.25 is left out, since 0.25 is not past 0.4. The arm then
        // has until 0.75 to come down from the raised pose to its first swing, at 18.
        if (t > start) armR.push_back({t, {-arm * s, 0, 0}});
        bob.push_back({t, {0, kHip - 0.03f, 0}});
        // The body is lowest when the legs are spread and back at hip height a quarter second
        // later. The last of these keys falls at 1.75 + 0.25 = 2, the end of the walk; a duration
        // that is not a multiple of 0.5 would break that match.
        bob.push_back({t + 0.25f, {0, kHip, 0}});
    }
    // Brings the four limbs back to rest at the end, so the figure finishes standing.
    for (Keys* k : {&legL, &legR, &armL, &armR}) k->push_back({T, {}});
    // The walk moves "Person" inside its parent, so the object that carries the animator stays
    // where it was.
    c->position("Person", {{0, {}}, {T, {0, 0, kPersonWalkLength}}})
        .position("Person/Body", bob)
        .rotation("Person/Body/LegL", legL)
        .rotation("Person/Body/LegR", legR)
        .rotation("Person/Body/ArmL", armL)
        .rotation("Person/Body/ArmR", armR);
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> personMoves() {
    // Built on the first call and kept for the rest of the run; later calls return the same
    // controller.
    static const auto moves = [] {
        auto m = std::make_shared<engine::AnimatorController>();
        m->boolParameter("point")
            .boolParameter("iswalk")
            .state("Idle", idle())
            .state("Point", point())
            .state("Walk", walk("Walk", false))
            .state("WalkOn", walk("WalkOn", true))
            .transition("Idle", "Point", {{"point", true}})
            .transition("Idle", "Walk", {{"iswalk", true}})
            .transition("Point", "WalkOn", {{"iswalk", true}});
        return std::shared_ptr<const engine::AnimatorController>(std::move(m));
    }();
    return moves;
}
