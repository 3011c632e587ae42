#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace platform {

/// The second-choice ad network. Its events come on the main thread. The desktop's starts and never has an ad: its
/// loads stay pending, since failing them would only have them tried again for ever.
class AppLovinMax {
public:
    enum class Format { Interstitial, Rewarded };
    static constexpr int BANNER_TOP_CENTER = 1;
    static constexpr int BANNER_BOTTOM_CENTER = 7;

    struct Events {
        engine::Event<> loaded, displayed, clicked, receivedReward, hidden;
        /// With the network's error code.
        engine::Event<int> loadFailed, displayFailed;
    };

    engine::Event<> onInitialized;
    Events interstitial;
    Events rewarded;

    static std::unique_ptr<AppLovinMax> MakeDesktop();
    virtual ~AppLovinMax() = default;

    virtual void Initialize(const std::string& sdkKey) = 0;

    virtual void Load(Format format, const std::string& adUnit) = 0;
    virtual bool IsReady(Format format, const std::string& adUnit) const = 0;
    virtual void Show(Format format, const std::string& adUnit) = 0;

    virtual void CreateBanner(const std::string& adUnit, int position, engine::Color background) = 0;
    /// May come before the banner has been created.
    virtual void SetBannerShown(const std::string& adUnit, bool shown) = 0;
};

}  // namespace platform
