#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "platform/SharedPicture.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {
class NativeAd;
}

/// The panel that shows a native ad beside the dialogs, in the game's own widgets. Its object is off without an ad.
class AdsAdmobNative : public engine::Component {
public:
    bool hasShownAds = false;

    // A template may set these; the panel makes no use of them.
    const engine::Picture* testAdImage = nullptr;
    const engine::Picture* testAdImageAlt = nullptr;
    const engine::Picture* testAdChoices = nullptr;
    engine::Object* nativeAdPanel = nullptr;
    int currentRetries = 0;
    int totalRetries = 5;

    static void Describe(engine::TypeInfo& type);

    /// Shows the ad that is waiting, or hides the panel. While an ad shows it does nothing, and does not answer.
    void LoadAndShowNativeAds(const std::function<void(bool loaded)>& callback = {});
    void ShowNativeAds(std::shared_ptr<platform::NativeAd> nativeAdObj);
    /// Also destroys the ad.
    void HideNativeAds();
    /// Takes over the ad and fills the widgets. An ad that cannot be shown is destroyed, and the answer is false.
    bool LoadDataFromAds(std::shared_ptr<platform::NativeAd> adNative);

private:
    void FillPictures();
    void FillBodyOrRating();
    void FillTexts();
    void DestroyAd();

    engine::Image* adChoices = nullptr;
    /// The icon, or else `adImageAlt` with the first main image.
    engine::Image* adImage = nullptr;
    engine::Image* adImageAlt = nullptr;
    engine::Text* adHeadline = nullptr;
    engine::Text* adBodyText = nullptr;
    engine::Text* adAdvertiser = nullptr;
    engine::Text* adCallToAction = nullptr;
    engine::Image* adRatingOn = nullptr;
    engine::Image* adRatingOff = nullptr;

    std::shared_ptr<platform::NativeAd> m_unifiedNativeAd;
};
