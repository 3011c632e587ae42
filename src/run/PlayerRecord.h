#pragma once

#include "foundation/player/LocalPlayerProfile.h"

/// The saved data that shapes a run.
inline UserData& Player() {
    return LocalPlayerProfile::Instance()->gameData();
}
