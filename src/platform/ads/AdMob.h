#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class NativeAd;

/// The network of the native ads. Any of its answers may come on another thread. The desktop's starts, and leaves every
/// load pending.
class AdMob {
public:
    enum class Format { Interstitial, Rewarded, Banner };
    enum class Signal { Loaded, FailedToLoad, Opened, FailedToShow, EarnedReward, Closed, LeftApplication };
    static constexpr int BANNER_TOP = 0;
    static constexpr int BANNER_BOTTOM = 1;

    /// One interstitial, rewarded or banner ad. Destroying it ends its signals.
    class Ad {
    public:
        virtual ~Ad() = default;
        virtual bool IsLoaded() const = 0;
        virtual void SetShown(bool shown) = 0;
    };

    static std::unique_ptr<AdMob> MakeDesktop();
    virtual ~AdMob() = default;

    virtual void Initialize() = 0;
    virtual void LoadNativeAd(const std::string& adUnit, std::function<void(std::shared_ptr<NativeAd>)> loaded,
                              std::function<void(const std::string& message)> failed) = 0;
    /// The position is that of a banner, which has the standard size.
    virtual std::unique_ptr<Ad> LoadAd(Format format, const std::string& adUnit, int position,
                                       std::function<void(Signal)> listener) = 0;
};

}  // namespace platform
