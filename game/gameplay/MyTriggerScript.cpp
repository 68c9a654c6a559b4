/*
 * Turns the tag of an entered zone into one reaction, chosen through trigger_tags. Reactions that
 * last go on as delayed calls or routines, which look their manager up again after the wait
 * because it may have gone; parking instead keeps a weak reference to the run it began with. Turn
 * arrows and parking act on the stored mode's run, instructions, checkpoints and the respawn on
 * the City manager. RespawnButton does nothing until that manager has a spawn point, which a
 * checkpoint can supply.
 */
#include "game/gameplay/MyTriggerScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/MySoundController.h"
#include "game/gameplay/MyCityModeGameManager.h"
#include "game/gameplay/PassengerStop.h"
#include "game/state/Keys.h"
#include "game/state/Modes.h"
#include "game/gameplay/SceneObjects.h"
#include "game/gameplay/TriggerTags.h"

using namespace engine;
using scene_objects::setActive;
using trigger_tags::Reaction;

namespace {

constexpr double kTurnArrowSeconds = 1.5;
constexpr double kInstructionSeconds = 3;
constexpr double kInstructionLeaveSeconds = 2;
constexpr double kCelebrationSeconds = 5;
constexpr double kRespawnHoldSeconds = 0.5;
constexpr float kRespawnDrag = 100;
constexpr float kDrivingDrag = 0.01f;

void playSound(const char* name) {
    if (auto* sound = MySoundController::instance) sound->PlaySound(name, true);
}

}  // namespace

const Operations& MyTriggerScript::operations() const {
    static const auto ops = Operations::of<MyTriggerScript>({
        {"L1InstructionOff", &MyTriggerScript::L1InstructionOff},
        {"RespawnButton", &MyTriggerScript::RespawnButton},
    });
    return ops;
}

void MyTriggerScript::onTriggerEnter(Object& zone) {
    switch (trigger_tags::reactionFor(zone.tag)) {
        case Reaction::Instruction: showInstruction(std::string(trigger_tags::instructionText(zone.tag))); break;
        case Reaction::TurnLeft: showTurn(zone, true); break;
        case Reaction::TurnRight: showTurn(zone, false); break;
        case Reaction::Park: park(); break;
        case Reaction::SideWall: sideWall(); break;
        case Reaction::Checkpoint: checkpoint(zone); break;
        case Reaction::ScriptedCityScene: playCityScene(zone.tag); break;
        case Reaction::None: break;
    }
}

void MyTriggerScript::showInstruction(const std::string& text) {
    auto* city = MyCityModeGameManager::instance;
    if (!city) return;
    setActive(city->instructionPanel, true);
    if (city->instructionPanelText) city->instructionPanelText->text = text;
    // The panel stays up for 5 s in all: 3 s until L1InstructionOff starts the leave animation,
    // then 2 s in wait() before it is deactivated.
    invoke("L1InstructionOff", kInstructionSeconds);
}

void MyTriggerScript::L1InstructionOff() {
    auto* city = MyCityModeGameManager::instance;
    if (!city || !city->instructionPanel) return;
    if (auto* animator = city->instructionPanel->getComponent<Animator>()) animator->setBool("instructioncheck", true);
    startRoutine(wait());
}

Routine MyTriggerScript::wait() {
    co_await seconds(kInstructionLeaveSeconds);
    if (auto* city = MyCityModeGameManager::instance) setActive(city->instructionPanel, false);
}

void MyTriggerScript::showTurn(Object& zone, bool left) {
    zone.setActive(false);  // each turn zone fires once per run
    DrivingRun* run = DrivingRun::ofStoredMode();
    if (!run) return;
    run->showTurn(left, true);
    playSound(left ? "TurnLeft" : "TurnRight");
    startRoutine(left ? TurnLeftImageOff() : TurnRightImageOff());
}

Routine MyTriggerScript::TurnLeftImageOff() { return turnImageOff(true); }

Routine MyTriggerScript::TurnRightImageOff() { return turnImageOff(false); }

Routine MyTriggerScript::turnImageOff(bool left) {
    co_await seconds(kTurnArrowSeconds);
    if (DrivingRun* run = DrivingRun::ofStoredMode()) run->showTurn(left, false);
}

void MyTriggerScript::park() {
    DrivingRun* run = DrivingRun::ofStoredMode();
    // Checked before the car is frozen, so a player who arrives too early can still drive off,
    // fetch the passenger and enter the bay again.
    if (run && run->driving() && PassengerStop::waiting(object().engine()) > 0) {
        // The bay is the drop-off: without the passenger aboard it does not count.
        showInstruction(std::string(trigger_tags::instructionText("PickupThePassenger")));
        return;
    }
    if (auto* body = object().getComponent<RigidBody>()) body->setKinematic(true);
    // beginParking lets one entry through, so touching the bay again during the celebration cannot
    // start a second ConfettiWork and with it a second Win.
    if (!run || !run->beginParking()) return;  // parked already, or the run is over
    if (!object().children().empty()) object().children().front()->setActive(true);
    // The reference is weak because the run may be destroyed during the 5 s wait; get() then gives
    // null and no Win follows.
    startRoutine(ConfettiWork(run->weakAs(run)));
}

Routine MyTriggerScript::ConfettiWork(Weak<DrivingRun> run) {
    co_await seconds(kCelebrationSeconds);
    // The run chosen at the start ends, whatever the mode is now.
    if (DrivingRun* r = run.get()) r->Win();
}

void MyTriggerScript::sideWall() {
    int mode = Prefs::getInt(keys::SelectedModeIndex);
    if (mode == modes::Hybrid || mode == modes::Classic) {
        Log::debug("Yaha par fail onn krna hai");
    } else if (mode == modes::City) {
        Log::debug("Yaha par fail on krna hai");
    }
    if (DrivingRun* run = DrivingRun::ofMode(mode)) run->fail(DrivingRun::LoseReason::Wall);
}

void MyTriggerScript::checkpoint(Object& zone) {
    zone.setActive(false);
    auto* city = MyCityModeGameManager::instance;
    // The run keeps a pointer to the transform of the zone's first child, not a copy of its pose,
    // so that child must outlive its use; the zone is therefore deactivated, not destroyed. A zone
    // without children leaves the earlier spawn point in force.
    if (city && !zone.children().empty()) city->spawnPoint = &zone.children().front()->transform();
    if (auto* box = zone.getComponent<BoxCollider>()) box->setEnabled(false);
}

void MyTriggerScript::RespawnButton() {
    auto* city = MyCityModeGameManager::instance;
    if (!city || !city->car || !city->rb || !city->spawnPoint || !city->driving()) return;
    // The controller is off while the car is moved and held, so it does not drive during that
    // time; RespawnerCarControlling turns it on again.
    city->car->setEnabled(false);
    auto& t = object().transform();
    t.setPose(Vec3{}, Quat{});
    t.setPosition(city->spawnPoint->position());
    t.setRotation(city->spawnPoint->rotation());
    // Moving the transform does not stop the body: without clearing both velocities the car would
    // leave the spawn point with the speed and spin it had before.
    city->rb->setVelocity({});
    city->rb->setAngularVelocity({});
    // A drag of 100 damps movement during the 0.5 s hold. The routine must put back 0.01
    // afterwards, or the car could hardly drive.
    city->rb->setDrag(kRespawnDrag);
    city->setEnabled(true);
    city->car->setCurrentSpeed(0);
    startRoutine(RespawnerCarControlling());
}

Routine MyTriggerScript::RespawnerCarControlling() {
    co_await seconds(kRespawnHoldSeconds);
    auto* city = MyCityModeGameManager::instance;
    if (!city || !city->car || !city->rb) co_return;
    city->car->setEnabled(true);
    city->rb->setDrag(kDrivingDrag);
    city->car->setCurrentSpeed(0);
}
