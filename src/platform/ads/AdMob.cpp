/*
 * Accepts every AdMob call on the desktop and calls none of the callbacks, so a load neither
 * succeeds nor fails.
 */
#include "platform/ads/AdMob.h"

namespace platform {
namespace {

class PendingAd final : public AdMob::Ad {
    bool IsLoaded() const override { return false; }
    void SetShown(bool /*shown*/) override {}
};

class DesktopAdMob final : public AdMob {
    void Initialize() override {}
    void LoadNativeAd(const std::string& /*adUnit*/, std::function<void(std::shared_ptr<NativeAd>)> /*loaded*/,
                      std::function<void(const std::string&)> /*failed*/) override {}
    // The caller gets a real object, not null, and can ask it whether it has loaded; the answer
    // stays no. The listener is dropped.
    std::unique_ptr<Ad> LoadAd(Format /*format*/, const std::string& /*adUnit*/, int /*position*/,
                               std::function<void(Signal)> /*listener*/) override {
        return std::make_unique<PendingAd>();
    }
};

}  // namespace

std::unique_ptr<AdMob> AdMob::MakeDesktop() {
    return std::make_unique<DesktopAdMob>();
}

}  // namespace platform
