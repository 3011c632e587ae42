#include "playtest/GameCommands.h"

void AddGameCommands(Script& /*script*/, Driver& /*driver*/, std::ostream& /*out*/) {}
