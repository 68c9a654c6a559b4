// The dispatcher's scripted City scenes: people of a level shown or hidden as the car
// comes, two of them after a delay, the taxi call of level 7, and the cut-scenes of
// levels 7 and 19. Every object they touch is a field of the City run; without a City
// run nothing happens, and a field the scene left unwired skips its step.
#include <utility>

#include "engine/anim/Animator.h"
#include "game/gameplay/MyCityModeGameManager.h"
#include "game/gameplay/MyTriggerScript.h"
#include "game/gameplay/SceneObjects.h"

using namespace engine;
using scene_objects::setActive;
using M = MyCityModeGameManager;

namespace {

constexpr double kLevel6Delay = 5;
constexpr double kLevel7Delay = 2;
constexpr double kCutSceneSeconds = 5;

// The zones that show one person at once.
constexpr std::pair<std::string_view, Object * M::*> kShownAtOnce[] = {
    {"Level1TriggerPointForCharactersAnimation", &M::Level1CharacterToShow},
    {"Level5TriggerPointForCharactersAnimation", &M::Level5CharacterToShow},
    {"Level12TriggerPointForCharactersAnimation", &M::Level12Character},
    {"Level14TriggerPointForCharactersAnimation", &M::Level14Character},
    {"Level15TriggerPointForCharactersAnimation", &M::Level15Character},
    {"Level17TriggerPointForCharacters", &M::Level17Character},
    {"level18Characters", &M::Level18Character},
    {"level19Characters", &M::Level19Character},
};

void setBool(Object* person, std::string_view parameter, bool value) {
    if (auto* animator = person ? person->getComponent<Animator>() : nullptr)
        animator->setBool(parameter, value);
}

// The flight of a cut-scene camera, on or held where it is.
void fly(Camera* camera, bool on) {
    if (auto* animator = camera ? camera->object().getComponent<Animator>() : nullptr)
        animator->setEnabled(on);
}

}  // namespace

void MyTriggerScript::playCityScene(std::string_view tag) {
    M* city = M::instance;
    if (!city) return;
    for (const auto& [shownBy, person] : kShownAtOnce) {
        if (tag == shownBy) setActive(city->*person, true);
    }
    if (tag == "Level2TriggerPointToStopCharactersAnimation")
        setActive(city->Level2CharacterToHide, false);
    if (tag == "Level6TriggerPointForCharacters") startRoutine(Level6workforAnimations());
    if (tag == "Level7TriggerPointForCharacters") startRoutine(Level7workforAnimations());
    if (tag == "TaxiCall") callTaxi();
    // A cut-scene plays once at a time: entering its zone again, or another zone of the
    // same tag, while it holds the car starts nothing.
    const bool cutScenePlaying = city->holding(DrivingRun::Hold::CutScene);
    if (tag == "L07Mid" && !cutScenePlaying) startRoutine(L07Mid());
    if (tag == "L19Mid" && !cutScenePlaying) startRoutine(L19Mid());
}

void MyTriggerScript::callTaxi() {
    M* city = M::instance;
    scene_objects::play(city->audioSource, city->callTaxi);
    setBool(city->l07Midpointman, "point", true);
}

Routine MyTriggerScript::Level6workforAnimations() {
    return showLater(&M::Level6Character, kLevel6Delay);
}

Routine MyTriggerScript::Level7workforAnimations() {
    return showLater(&M::Level7Character, kLevel7Delay);
}

Routine MyTriggerScript::showLater(Object* M::*person, double delaySeconds) {
    co_await seconds(delaySeconds);
    if (M* city = M::instance) setActive(city->*person, true);
}

Routine MyTriggerScript::L07Mid() {
    M* city = M::instance;
    const Weak<M> run = city->weakAs(city);
    setActive(city->l07MidCamera, true);
    city->holdCar(DrivingRun::Hold::CutScene, true);
    setActive(city->canvas, false);
    setActive(city->l07Midpoint, false);
    setActive(city->Level7Arrows1, false);
    setActive(city->Level7Checkpoints1, false);
    setActive(city->Level7Arrows2, true);
    setActive(city->Level7Checkpoints2, true);
    setBool(city->l07Midpointman, "iswalk", true);

    co_await seconds(kCutSceneSeconds);
    if (!(city = run.get())) co_return;
    setActive(city->l07Midpointman, false);
    setActive(city->canvas, true);
    city->holdCar(DrivingRun::Hold::CutScene, false);
    setActive(city->l07MidCamera, false);
}

Routine MyTriggerScript::L19Mid() {
    M* city = M::instance;
    const Weak<M> run = city->weakAs(city);
    setActive(city->l19MidCamera, true);
    city->holdCar(DrivingRun::Hold::CutScene, true);
    setActive(city->canvas, false);
    setActive(city->l19Midpoint, false);
    setActive(city->Level19FirePlaceCharacter, true);
    fly(city->l19MidCamera, true);

    co_await seconds(kCutSceneSeconds);
    if (!(city = run.get())) co_return;
    fly(city->l19MidCamera, false);
    setActive(city->Level19FirePlaceCharacter, false);
    setActive(city->canvas, true);
    setActive(city->level19Coins1, false);
    setActive(city->level19Coins2, true);
    setActive(city->level19CheckPoints2, true);
    setActive(city->level19CheckPoints1, false);
    city->holdCar(DrivingRun::Hold::CutScene, false);
    setActive(city->l19MidCamera, false);
}
