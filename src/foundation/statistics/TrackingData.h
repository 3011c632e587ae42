#pragma once

#include <string>

#include "foundation/statistics/DailyMissionData.h"
#include "foundation/statistics/LifetimeRecords.h"

/// All that the statistics file holds.
struct TrackingData : Printable<TrackingData> {
    PlayerData playerData;
    ShopData shopData;
    RunTotals ingameData;
    LuckySpinTrack luckySpinData;
    AdsTrack adsData;
    DIALY_MISSON_DATA dialyMissionData;

    /// Pads the lists that a stored record brought too short.
    void Repair();
    /// The debug text of every section.
    std::string PrintData() const { return InfoString(); }

    void Describe(JsonRecord& json);
};
