/*
 * Reports on the desktop that the network has started, and then has no ad to offer. Apart from
 * that, only Show leads to an event.
 */
#include "platform/ads/AppLovinMax.h"

#include "engine/core/ActionQueue.h"

namespace platform {
namespace {

using namespace engine;

class DesktopAppLovinMax final : public AppLovinMax {
    static constexpr int NOT_READY = -1;

    void Initialize(const std::string& /*sdkKey*/) override {
        MainThread().Post([this] { onInitialized.Invoke(); });
    }

    void Load(Format /*format*/, const std::string& /*adUnit*/) override {}
    bool IsReady(Format /*format*/, const std::string& /*adUnit*/) const override { return false; }
    void Show(Format format, const std::string& /*adUnit*/) override {
        // The capture is a reference to the event group of the asked format, not a copy, so the
        // failure reaches the listeners registered there. This object must outlive the posted
        // action.
        MainThread().Post([&events = format == Format::Rewarded ? rewarded : interstitial] {
            events.displayFailed.Invoke(NOT_READY);
        });
    }

    void CreateBanner(const std::string& /*adUnit*/, int /*position*/, Color /*background*/) override {}
    void SetBannerShown(const std::string& /*adUnit*/, bool /*shown*/) override {}
};

}  // namespace

std::unique_ptr<AppLovinMax> AppLovinMax::MakeDesktop() {
    return std::make_unique<DesktopAppLovinMax>();
}

}  // namespace platform
