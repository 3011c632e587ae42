/*
 * Keeps a display record's failure counts and current ad unit, and writes the records as text
 * parted by `|` for the log. `adsPlacement` is a copy of the list entry at `placementIdx`, so the
 * two have to change together.
 */
#include "ads/AdsRecords.h"

#include "ads/AdsLog.h"
#include "foundation/util/EnumName.h"

std::string AdsPlacementObj::ToString() const {
    return fmt::format("{}|{}", placement, value);
}

std::string AdsNetworkObj::ToString() const {
    return fmt::format("{}|{}", EnumName(adsNetwork), value);
}

AdsDisplayObj::AdsDisplayObj(AdsNetworkObj& network, std::vector<AdsPlacementObj> placements, bool loaded, size_t index)
    : adsNetworkObj(network), isLoaded(loaded), adsPlacementList(std::move(placements)), placementIdx(index) {
    if (placementIdx < adsPlacementList.size()) adsPlacement = adsPlacementList[placementIdx];
}

void AdsDisplayObj::RecordForceChangeNetwork() {
    // The rotation counts as unshown only if a reload has failed since the last success.
    if (reloadCount > 0) ++noShownCount;
    reloadCount = 0;
}

const AdsPlacementObj& AdsDisplayObj::NextPlacement(bool hasShown) {
    if (adsPlacementList.empty()) return adsPlacement;
    // With three units, failures go 0, 1, 2, 0; a show at 1 stays at 1, and a show at 2 returns to
    // 0.
    if (!hasShown) {
        placementIdx = (placementIdx + 1) % adsPlacementList.size();
    } else if (placementIdx + 1 >= adsPlacementList.size()) {
        placementIdx = 0;
    }
    adsPlacement = adsPlacementList[placementIdx];
    return adsPlacement;
}

std::string AdsDisplayObj::ToString() const {
    return fmt::format("{}|{}|{}|{}", adsNetworkObj.ToString(), adsPlacement.ToString(), placementIdx,
                       LogText(IsLoaded()));
}
