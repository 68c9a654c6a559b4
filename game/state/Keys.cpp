// Keys and level fields are header-only; this unit gives the layer a library target.
#include "game/state/Keys.h"
#include "game/state/LevelFields.h"
#include "game/state/Modes.h"
