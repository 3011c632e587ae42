#pragma once

#include <algorithm>

#include "foundation/player/LocalPlayerProfile.h"

/// The saved data that shapes a run.
inline UserData& Player() {
    return LocalPlayerProfile::Instance()->gameData();
}

/// From 1 to 3 for an equipped bird, else 0; also when a damaged save holds fewer than no eggs.
inline int BirdLevel(int birdId) {
    return std::max(Player().FilterEquipedBirdLevel(birdId), 0);
}
