#pragma once

#include "foundation/defines/GameEnums.h"
#include "foundation/player/LocalPlayerProfile.h"

/// Whether this is a bonus form whose first upgrade the player owns, so that pickups can give it.
inline bool IsFormUnlocked(BonusType form) {
    constexpr size_t UPGRADES_PER_FORM = 4;
    return IsForm(form) && form != BonusType::None &&
           LocalPlayerProfile::Instance()
               ->gameData()
               .boughtSkillUpgrades()[static_cast<size_t>(form) * UPGRADES_PER_FORM];
}
