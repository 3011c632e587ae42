#pragma once

#include "foundation/statistics/FormCounters.h"
#include "foundation/statistics/Printable.h"

/// The counters of one day, from which the daily missions read their progress. Saved with the statistics.
struct DIALY_MISSON_DATA : FormCounters, Printable<DIALY_MISSON_DATA> {
    int collectOnDateOfYear = 0;  ///< The day that they belong to: 1 to 366, in universal time.
    int buyHatTime = 0;
    int buyHatUsingCoinTime = 0;
    int buyHatUsingTokenTime = 0;
    int buyHatUsingAdsTime = 0;
    int upgradeMonsterTime = 0;
    int numOfZombieRunOverTime = 0;

    /// On another day of the year than theirs, takes that day and does ResetDaily.
    void CheckNewDayAndReset();
    /// Zeroes the counters and saves the statistics.
    void ResetDaily();

    /// Counts an action of the run or a purchase.
    void TriggerActionByActor(CollectAction action, BonusType actor);
    /// Today's progress in a quest; -1 for one that the day's counters do not answer.
    int Progress(idQuest id) const;

    void Describe(JsonRecord& json);
};
