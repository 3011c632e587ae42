/*
 * Holds the fixed priorities of the networks for each format and ranks the display records in one
 * sorted map per format. A record enters with a key worked out at that moment, leaves when it is
 * shown, and is found again by walking the map from the lowest key. The maps hold plain pointers,
 * so a ranked record has to outlive its entry.
 */
#include "ads/AdsTables.h"

#include <algorithm>

#include "ads/AdsLog.h"
#include "engine/core/Error.h"
#include "foundation/util/EnumName.h"
#include "platform/ads/AdMob.h"
#include "platform/ads/AppLovinMax.h"
#include "platform/ads/IronSource.h"

using namespace engine;
using enum AdsNetwork;

AdsTables::AdsTables() {
    const auto add = [this](AdsType type, std::initializer_list<AdsNetworkObj> networks) {
        // Entries of a `std::map` keep their address, so the references that display records hold
        // stay good when more are added.
        for (const AdsNetworkObj& network : networks) m_networks[{type, network.adsNetwork}] = network;
    };
    for (const AdsType type : {AdsType::REWARDED, AdsType::INTER}) {
        add(type, {{SPARE, 1}, {ADMOB, 2}, {APPLOVIN, 3}, {IRONSRC, 4}, {HUAWEI, 5}});
    }
    add(AdsType::BANNER, {{ADMOB, 1}, {IRONSRC, 2}, {APPLOVIN, 3}, {HUAWEI, 5}});
    add(AdsType::NATIVE, {{ADMOB, 1}, {HUAWEI, 5}});
}

int AdsTables::BannerPosition(AdsNetwork network, AdsDisplayBannerPosition position) {
    using namespace platform;
    const bool bottom = position == AdsDisplayBannerPosition::BOTTOM;
    if (network == ADMOB) return bottom ? AdMob::BANNER_BOTTOM : AdMob::BANNER_TOP;
    if (network == APPLOVIN) return bottom ? AppLovinMax::BANNER_BOTTOM_CENTER : AppLovinMax::BANNER_TOP_CENTER;
    if (network == IRONSRC) return bottom ? IronSource::BANNER_BOTTOM : IronSource::BANNER_TOP;
    throw Error("{} has no banner", EnumName(network));
}

void AdsTables::AddAdsDisplayObj(AdsType adsType, AdsDisplayObj& adsDisplayObj) {
    AdsNetworkObj& network = adsDisplayObj.adsNetworkObj;
    const bool recent = network.lastShown >= DateTime::UtcNow() - TimeSpan::FromMinutes(AD_ROTATOR_TIMER_MINUTE);
    // An AppLovin interstitial starts at 3 + 800 + 0 = 803. Ranked again within 15 minutes of a
    // show it gets 828, then 853; after a longer pause the extra weight drops back to 0.
    network.extraWeight = recent ? network.extraWeight + AD_EXTRA_WEIGHT_PER_SHOWN : 0;
    const int key = network.value + adsDisplayObj.adsPlacement.value + network.extraWeight;
    AdsLog("AddAdsDisplayObj {}|{}|{}|{}|{}|{}", EnumName(adsType), EnumName(network.adsNetwork),
           adsDisplayObj.adsPlacement.ToString(), network.value, network.extraWeight, key);
    m_rankings[adsType].emplace(key, &adsDisplayObj);
}

void AdsTables::RemoveAdsDisplayObj(AdsType adsType, const AdsDisplayObj& adsDisplayObj) {
    AdsLog("RemoveAdsDisplayObj {}|{}|{}", EnumName(adsType), EnumName(adsDisplayObj.adsNetworkObj.adsNetwork),
           adsDisplayObj.adsPlacement.value);
    auto& ranking = m_rankings[adsType];
    // The search goes by address because the key can't be worked out again: the extra weight or
    // the placement may have changed since the record was ranked.
    const auto entry = std::ranges::find_if(ranking, [&](const auto& each) { return each.second == &adsDisplayObj; });
    if (entry == ranking.end()) {
        AdsLog("RemoveAdsDisplayObj Error the record is not ranked");
    } else {
        ranking.erase(entry);
    }
}

void AdsTables::RecordShow(AdsType adsType, AdsDisplayObj& adsDisplayObj) {
    // The time is stamped before the banner is ranked again, so that this very show already counts
    // as recent and adds its 25.
    adsDisplayObj.RecordShownNow();
    RemoveAdsDisplayObj(adsType, adsDisplayObj);
    if (adsType == AdsType::BANNER) AddAdsDisplayObj(adsType, adsDisplayObj);
}

AdsDisplayObj* AdsTables::GetAdsDisplayObj(AdsType adsType) {
    for (const auto& [key, record] : m_rankings[adsType]) {
        // Keys ascend, so the first record to pass is the best one. Banners must also have stayed
        // below the limit of unshown rotations.
        if (!record->IsLoaded() || (adsType == AdsType::BANNER && record->IsHitMaxFailedRotation())) continue;
        AdsLog("GetAdsDisplayObj {}|{}|{}", EnumName(adsType), key, record->ToString());
        return record;
    }
    AdsLog("GetAdsDisplayObj Error no record is loaded");
    return nullptr;
}
