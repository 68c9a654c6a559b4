#pragma once
// The trigger dispatcher on the player car: entering a tagged zone shows an
// instruction, flashes a turn arrow, moves the respawn point, or ends the level in
// success (parking spot) or failure (side wall). It keeps no state; every reaction
// addresses the gameplay manager of the stored mode.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

class MyTriggerScript : public engine::Component {
public:
    void onTriggerEnter(engine::Object& zone) override;
    const engine::Operations& operations() const override;

    // Starts the leave animation of the instruction panel, 3 s after it was shown.
    void L1InstructionOff();

private:
    void showInstruction(const std::string& text);
    void showTurn(engine::Object& zone, bool left);
    void park();
    void sideWall();
    void checkpoint(engine::Object& zone);

    engine::Routine TurnLeftImageOff();
    engine::Routine TurnRightImageOff();
    engine::Routine turnImageOff(bool left);
    engine::Routine wait();
    // Confetti and cheer, then the manager's Win 5 s later.
    template <class Manager>
    engine::Routine ConfettiWork(engine::Weak<Manager> manager);
};
