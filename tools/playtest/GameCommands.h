#pragma once

#include <iosfwd>

#include "playtest/Script.h"

/// Adds the commands that know about this game.
void AddGameCommands(Script& script, Driver& driver, std::ostream& out);
