#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace platform {
class NativeAd;
}

/// `SPARE` has its place in the tables and is never started.
enum class AdsNetwork { APPLOVIN, SPARE, IRONSRC, ADMOB, HUAWEI, NONE };
enum class AdsType { BANNER, INTER, REWARDED, NATIVE };
enum class AdsDisplayBannerPosition { BOTTOM, TOP };
enum class AdsRewardType { TYPE_1, TYPE_2, TYPE_3, NONE };
enum class AdsDisplayLoadStatus { NOT_READY, LOADING, READY };

/// The ad is null unless one was loaded, and belongs to the receiver.
using NativeAdCallback = std::function<void(bool loaded, std::shared_ptr<platform::NativeAd> ad)>;

/// One ad unit of a network, and its weight.
struct AdsPlacementObj {
    std::string placement{};
    int value = 0;

    std::string ToString() const;
};

/// One network's standing for one ad format.
struct AdsNetworkObj {
    AdsNetwork adsNetwork = AdsNetwork::NONE;
    /// Its priority: the lower, the earlier it ranks.
    int value = 0;
    /// UTC.
    engine::DateTime lastShown{};
    /// What recent shows have added to its rank.
    int extraWeight = 0;

    std::string ToString() const;
};

/// One network's ad of one format: its ad units, whether it is loaded, and how it is shown and hidden.
class AdsDisplayObj {
public:
    static constexpr int AD_BANNER_LOAD_FAILED_MAX = 3;
    static constexpr int AD_BANNER_ROTATION_FAILED_MAX = 999;

    AdsNetworkObj& adsNetworkObj;
    AdsPlacementObj adsPlacement;
    bool isLoaded;

    /// The network's own word on whether an ad is ready; may be empty.
    std::function<bool()> OnCheckLoaded;
    engine::Action ShowAds;
    /// Only banners have one.
    engine::Action HideAds;
    /// No adapter sets or calls it.
    engine::Action OnLoaded;
    /// The answer of a native ad's show.
    NativeAdCallback ShowAdsCallback;

    /// An index past the end of the list gives a blank placement.
    AdsDisplayObj(AdsNetworkObj& network, std::vector<AdsPlacementObj> placements, bool loaded, size_t index = 0);

    bool IsLoaded() const { return isLoaded && (!OnCheckLoaded || OnCheckLoaded()); }
    /// Rotations without a show.
    int NoShownCount() const { return noShownCount; }
    /// Reloads since the last success.
    int ReloadCount() const { return reloadCount; }
    bool IsHitMaxReload() const { return reloadCount >= AD_BANNER_LOAD_FAILED_MAX; }
    bool IsHitMaxFailedRotation() const { return noShownCount >= AD_BANNER_ROTATION_FAILED_MAX; }

    void RecordLoaded() { noShownCount = reloadCount = 0; }
    void RecordDisplayedSuccess() { RecordLoaded(); }
    void RecordReloadFailed() { ++reloadCount; }
    void RecordForceChangeNetwork();
    void RecordShownNow() { adsNetworkObj.lastShown = engine::DateTime::UtcNow(); }

    /// A failure moves on to the next ad unit. A show stays with its unit, unless that is the last resort.
    const AdsPlacementObj& NextPlacement(bool hasShown);
    std::string ToString() const;

private:
    std::vector<AdsPlacementObj> adsPlacementList;
    size_t placementIdx;
    int noShownCount = 0;
    int reloadCount = 0;
};
