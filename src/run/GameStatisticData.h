#pragma once

#include <algorithm>
#include <map>

#include "foundation/defines/GameEnums.h"

/// What one run counts about itself. Nothing of it is saved or shown.
struct GameStatisticData {
    int m_totalJump = 0;
    int m_tunnelShortJump = 0;  ///< In the present zone step.
    int m_totalBonus = 0;
    int m_maxZombies = 0;
    int m_flipFirstCarStrike = -1;  ///< The spawn number of the first vehicle that was left behind.
    DeathReason m_lastDeathReason = DeathReason::Unknown;
    bool m_noneZombieDie = true;
    int m_totalDustbin = 0;
    int m_tunnelDustbin = 0;  ///< In the present zone step.
    /// The zombies that each hole took, by its spawn number.
    std::map<int, int> m_zomInHoleTrack;

    void Reset() { *this = {}; }
    void BeginZone() { m_tunnelShortJump = m_tunnelDustbin = 0; }
    void NoteHordeSize(int zombies) { m_maxZombies = std::max(m_maxZombies, zombies); }
    void NoteSkippedCar(int no) {
        if (m_flipFirstCarStrike == -1) m_flipFirstCarStrike = no;
    }
    void CountJump(bool isLong) {
        ++m_totalJump;
        if (!isLong) ++m_tunnelShortJump;
    }
    void CountDustbin() {
        ++m_totalDustbin;
        ++m_tunnelDustbin;
    }
    /// Answers that hole's new count.
    int SignalZomInHole(int holeIdx) { return ++m_zomInHoleTrack[holeIdx]; }
};
