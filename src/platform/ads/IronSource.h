#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

/// The first-choice ad network. Every show ends in `closed` or `showFailed`, and a reward comes before its `closed`.
/// The desktop's always has an ad: an `AdCard`, or a plain strip for the banner.
class IronSource {
public:
    enum class AdUnit { RewardedVideo, Interstitial, Banner };
    enum class BannerSize { Smart };
    static constexpr int BANNER_TOP = 1;
    static constexpr int BANNER_BOTTOM = 2;

    struct Impression {
        std::string adNetwork;
        std::string adUnit;
        std::string instanceName;
        /// In US dollars.
        std::optional<double> revenue;
    };

    struct InterstitialEvents {
        engine::Event<> ready, loadFailed, opened, showSucceeded, showFailed, clicked, closed;
    };
    struct RewardedEvents {
        engine::Event<bool> availabilityChanged;
        engine::Event<> opened, started, rewarded, ended, showFailed, clicked, closed;
    };
    /// `loaded` and `loadFailed` are the only events of this network that may come on another thread.
    struct BannerEvents {
        engine::Event<> loaded, loadFailed, clicked, screenPresented, screenDismissed, leftApplication;
    };

    InterstitialEvents interstitial;
    RewardedEvents rewardedVideo;
    BannerEvents banner;
    engine::Event<const std::optional<Impression>&> onImpression;

    static std::unique_ptr<IronSource> MakeDesktop();
    virtual ~IronSource() = default;

    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) = 0;
    virtual void SetAppPaused(bool /*paused*/) {}
    virtual void ValidateIntegration() {}
    virtual void SetAdaptersDebug(bool /*enabled*/) {}

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    /// The network loads these by itself.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadBanner(BannerSize size, int position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace platform
