/*
 * Joins the sections into the one record that is saved, and brings the lists of a stored record up
 * to the length that indexing relies on.
 */
#include "foundation/statistics/TrackingData.h"

#include <algorithm>

void TrackingData::Repair() {
    // Taking the larger size means that a longer list keeps its extra cells.
    const auto pad = [](std::vector<int>& counts, size_t length) { counts.resize(std::max(counts.size(), length)); };
    pad(ingameData.numberApperBonusTime, BONUS_TYPE_COUNT);
    pad(luckySpinData.amoutRecieveGift, LuckySpinTrack::GIFT_KINDS);
    dialyMissionData.Repair();
}

void TrackingData::Describe(JsonRecord& json) {
    json("playerData", playerData);
    json("shopData", shopData);
    json("ingameData", ingameData);
    json("luckySpinData", luckySpinData);
    json("adsData", adsData);
    json("dialyMissionData", dialyMissionData);
}
