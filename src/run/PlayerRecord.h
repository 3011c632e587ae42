#pragma once

#include "foundation/player/LocalPlayerProfile.h"

/// The saved data that shapes a run.
inline UserData& Player() {
    return LocalPlayerProfile::Instance()->gameData();
}

/// From 1 to 3 for an equipped bird, else 0.
inline int BirdLevel(int birdId) {
    return Player().FilterEquipedBirdLevel(birdId);
}

/// What a bird adds that gives `base` and one more for each of its levels; nothing when it is not equipped.
inline int BirdExtra(int birdId, int base) {
    const int level = BirdLevel(birdId);
    return level >= 1 ? level + base : 0;
}
