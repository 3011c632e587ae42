#pragma once

#include <map>
#include <utility>

#include "ads/AdsRecords.h"

/// Every network's standing for each format, and the tables that rank the display records by priority, placement
/// weight and recent shows. The ranking is kept up, but the manager's choice of a network is fixed and ignores it.
class AdsTables {
public:
    /// A show counts as recent for this many minutes, and adds this much weight each time that the record is ranked.
    static constexpr int AD_ROTATOR_TIMER_MINUTE = 15;
    static constexpr int AD_EXTRA_WEIGHT_PER_SHOWN = 25;

    /// The placement weights of IronSource and AppLovin MAX.
    static constexpr int FULL_SCREEN_WEIGHT = 800;
    static constexpr int BANNER_WEIGHT = 900;

    AdsTables();

    /// Valid as long as the tables. Throws when the network does not serve that format.
    AdsNetworkObj& Network(AdsType type, AdsNetwork network) { return m_networks.at({type, network}); }
    /// The network's own number for a position.
    static int BannerPosition(AdsNetwork network, AdsDisplayBannerPosition position);

    /// A record whose rank is taken stays out of the table.
    void AddAdsDisplayObj(AdsType adsType, AdsDisplayObj& adsDisplayObj);
    void RemoveAdsDisplayObj(AdsType adsType, const AdsDisplayObj& adsDisplayObj);
    /// Notes a show. A full-screen ad leaves its table; a banner comes back with the weight of the show.
    void RecordShow(AdsType adsType, AdsDisplayObj& adsDisplayObj);
    /// The best-ranked record that is loaded, or null.
    AdsDisplayObj* GetAdsDisplayObj(AdsType adsType);

private:
    std::map<std::pair<AdsType, AdsNetwork>, AdsNetworkObj> m_networks;
    std::map<AdsType, std::map<int, AdsDisplayObj*>> m_rankings;
};
