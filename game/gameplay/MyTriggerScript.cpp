#include "game/gameplay/MyTriggerScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/MySoundController.h"
#include "game/gameplay/ModeManagers.h"
#include "game/gameplay/SceneObjects.h"
#include "game/gameplay/TriggerTags.h"

using namespace engine;
using mode_managers::withManager;
using scene_objects::setActive;
using trigger_tags::Reaction;

namespace {

constexpr double kTurnArrowSeconds = 1.5;
constexpr double kInstructionSeconds = 3;
constexpr double kInstructionLeaveSeconds = 2;
constexpr double kCelebrationSeconds = 5;

void playSound(const char* name) {
    if (auto* sound = MySoundController::instance) sound->PlaySound(name, true);
}

}  // namespace

const Operations& MyTriggerScript::operations() const {
    static const auto ops =
        Operations::of<MyTriggerScript>({{"L1InstructionOff", &MyTriggerScript::L1InstructionOff}});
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
        // The staged City scenes act on the City level's characters and cameras; the
        // City mode adds them here.
        case Reaction::ScriptedCityScene: break;
        case Reaction::None: break;
    }
}

void MyTriggerScript::showInstruction(const std::string& text) {
    auto* city = MyCityModeGameManager::instance;
    if (!city) return;
    setActive(city->instructionPanel, true);
    if (city->instructionPanelText) city->instructionPanelText->text = text;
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
    bool shown = withManager([left](auto& m) { setActive(left ? m.turnLeft : m.turnRight, true); });
    if (!shown) return;
    playSound(left ? "TurnLeft" : "TurnRight");
    startRoutine(left ? TurnLeftImageOff() : TurnRightImageOff());
}

Routine MyTriggerScript::TurnLeftImageOff() { return turnImageOff(true); }

Routine MyTriggerScript::TurnRightImageOff() { return turnImageOff(false); }

Routine MyTriggerScript::turnImageOff(bool left) {
    co_await seconds(kTurnArrowSeconds);
    withManager([left](auto& m) { setActive(left ? m.turnLeft : m.turnRight, false); });
}

void MyTriggerScript::park() {
    if (auto* body = object().getComponent<RigidBody>()) body->setKinematic(true);
    if (!object().children().empty()) object().children().front()->setActive(true);
    withManager([this](auto& m) {
        setActive(m.drvCam, false);
        setActive(m.drvControls, false);
        setActive(m.drvCanvasObjectsContainer, false);
        setActive(m.gameplayAllControls, false);
        setActive(m.steeringWheel, false);
        startRoutine(ConfettiWork(m.weakAs(&m)));
    });
}

template <class Manager>
Routine MyTriggerScript::ConfettiWork(Weak<Manager> manager) {
    if (Manager* m = manager.get()) {
        setActive(scene_objects::at(m->confettiParticles, mode_managers::levelIndexOf(*m)), true);
        scene_objects::play(m->audioSource, m->cheeringCrowed);
    }
    co_await seconds(kCelebrationSeconds);
    // The manager chosen at the start ends the run, whatever the mode is now.
    if (Manager* m = manager.get()) m->Win();
}

void MyTriggerScript::sideWall() {
    int mode = mode_managers::storedMode();
    if (mode == modes::Hybrid || mode == modes::Classic) {
        Log::debug("Yaha par fail onn krna hai");
    } else if (mode == modes::City) {
        Log::debug("Yaha par fail on krna hai");
    }
    withManager(mode, [](auto& m) { m.GameOver(); });
}

void MyTriggerScript::checkpoint(Object& zone) {
    zone.setActive(false);
    auto* city = MyCityModeGameManager::instance;
    if (city && !zone.children().empty()) city->spawnPoint = &zone.children().front()->transform();
    if (auto* box = zone.getComponent<BoxCollider>()) box->setEnabled(false);
}
