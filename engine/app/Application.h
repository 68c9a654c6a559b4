#pragma once
// Entry point shared by the game executable and its tools: parses the flags, checks
// what the run needs, opens the data directory, the log and the saved game, registers
// the game's scenes and runs the loop.
#include "engine/app/GameDefinition.h"

namespace engine {

int runApplication(int argc, char** argv, const GameDefinition& game);

}  // namespace engine
