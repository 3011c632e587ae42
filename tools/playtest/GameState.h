#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// What is on the screen and how the run stands, as the command `state` prints it. Before the main scene is there, the
/// run's members are null.
engine::Json GameState();

/// Throws unless that member of the state compares so with `value`. The operators are == != < <= > >=, and `has` and
/// `lacks` for the list of dialogs.
void ExpectState(const std::string& key, std::string_view op, const std::string& value);

/// Adds members at the head until the horde counts that many. Throws when there is no head, or it cannot grow so far.
void GrowHorde(int zombies);

/// Makes the current mission target's stars unreachable, so that they neither speed up a run nor end it.
void MoveStarsOutOfReach();
