#pragma once
// The trigger dispatcher on the player car: entering a tagged zone shows an
// instruction, flashes a turn arrow, moves the respawn point, ends the level in success
// (parking spot) or failure (side wall), or plays a scripted scene of a City level
// (people shown or hidden, the taxi call, the cut-scenes of levels 7 and 19). It keeps
// no state; every reaction addresses the driving run of the stored mode, the scripted
// scenes the City run. It also carries the City respawn.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/gameplay/DrivingRun.h"

class MyCityModeGameManager;

class MyTriggerScript : public engine::Component {
public:
    void onTriggerEnter(engine::Object& zone) override;
    const engine::Operations& operations() const override;

    // Starts the leave animation of the instruction panel, 3 s after it was shown.
    void L1InstructionOff();
    // Puts the car back at the City run's respawn point, at rest, and holds it there
    // for half a second. Nothing without a City manager.
    void RespawnButton();

private:
    void showInstruction(const std::string& text);
    void showTurn(engine::Object& zone, bool left);
    void park();
    void sideWall();
    void checkpoint(engine::Object& zone);
    // The scripted City scenes (ScriptedCityScenes.cpp); nothing without a City run.
    void playCityScene(std::string_view tag);
    void callTaxi();

    engine::Routine TurnLeftImageOff();
    engine::Routine TurnRightImageOff();
    engine::Routine turnImageOff(bool left);
    engine::Routine wait();
    // Waits out the celebration, then the run's Win.
    engine::Routine ConfettiWork(engine::Weak<DrivingRun> run);
    engine::Routine RespawnerCarControlling();
    engine::Routine Level6workforAnimations();
    engine::Routine Level7workforAnimations();
    engine::Routine showLater(engine::Object* MyCityModeGameManager::*character,
                              double delaySeconds);
    // The cut-scenes of levels 7 and 19: the car held, the driving screen hidden, the
    // mid-point's camera on for five seconds, then the second sets.
    engine::Routine L07Mid();
    engine::Routine L19Mid();
};
