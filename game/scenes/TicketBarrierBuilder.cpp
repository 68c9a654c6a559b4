/*
 * Builds the barrier as two trees under the root, the post with its arm and the waiting zone, and
 * joins them by handing the arm's pivot to the zone. The arm hangs under two nested pivots, so the
 * lane's direction and the opening roll stay on separate objects.
 */
#include "game/scenes/TicketBarrierBuilder.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "game/scenes/LevelGameplay.h"
#include "game/scenes/SceneShapes.h"

using engine::MeshKind;
using engine::Object;
using engine::Vec3;
using namespace scene_shapes;

namespace {

constexpr float kArmHeight = 1.0f;
constexpr float kArmThickness = 0.12f;

std::shared_ptr<const engine::AnimatorController> armController(float openSeconds) {
    // The empty path aims the clip at the animator's own object. The arm lies on the pivot's
    // negative x side, so a roll of -80 degrees about z swings its far end up.
    auto open = std::make_shared<engine::AnimationClip>("Open");
    // Rolling the pivot lifts the far end of the arm, which reaches across the lane.
    open->rotation("", {{0, {0, 0, 0}}, {openSeconds, {0, 0, -kBarrierOpenDegrees}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->state("Open", open);
    return controller;
}

}  // namespace

Object& buildTicketBarrier(Object& root, const content::TicketBarrier& barrier, int index,
                           const ScenePalette& palette) {
    const std::string n = std::to_string(index);
    const content::Box post = content::housing(barrier);
    Object& postObject = boxObject(root, "BarrierPost" + n, post);
    draw(postObject, {MeshKind::Box, post.size}, palette.barrierPost);
    solid(postObject, post.size);

    // The pivot sits on the post, turned with the lane; the arm reaches to the left.
    Object& pivot = child(root, "BarrierArm" + n, {post.pos.x, post.pos.y + kArmHeight, post.pos.z});
    pivot.transform().setLocalRotation(engine::Quat::yawDegrees(barrier.yaw));
    // The clip writes this inner pivot's rotation, so the yaw has to stay on the outer one.
    Object* rollPivot = &child(pivot, "Pivot");
    const float length = barrier.width + 0.35f;
    // Half the length to the left puts the arm's near end on the pivot: a 3 m lane gives 3.35 m,
    // centred at -1.675.
    Object& arm = child(*rollPivot, "Arm", {-length / 2, 0, 0});
    draw(arm, {MeshKind::Box, {length, kArmThickness, kArmThickness}}, palette.barrierArm);
    solid(arm, {length, kArmThickness, kArmThickness});
    auto& animator = rollPivot->addComponent<engine::Animator>();
    animator.controller = armController(barrier.openSeconds);
    animator.setEnabled(false);  // the waiting zone runs it

    const content::Box wait = content::waitZone(barrier);
    Object& zone = boxObject(root, "BarrierWaitZone" + n, wait);
    trigger(zone, wait.size);
    addBarrierGameplay(zone, *rollPivot);
    return *rollPivot;
}
