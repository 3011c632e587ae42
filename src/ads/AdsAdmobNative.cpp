/*
 * Shows one native ad at a time in the panel's own widgets. LoadAndShowNativeAds asks the manager
 * for the waiting ad, and ShowNativeAds takes it over through LoadDataFromAds, which destroys the
 * previous ad, fills the widgets and registers them with the new one. If that succeeds the panel
 * grows into view, otherwise HideNativeAds destroys the ad and switches the object off. The image
 * widgets point at pictures that m_unifiedNativeAd owns, so they must let go of them before the ad
 * is destroyed.
 */
#include "ads/AdsAdmobNative.h"

#include "ads/AdsLog.h"
#include "ads/AdsManager.h"
#include "engine/render/Picture.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/EnumName.h"
#include "platform/ads/NativeAd.h"

using namespace engine;
using platform::NativeAd;
using View = NativeAd::View;

namespace {

constexpr float GROW_SECONDS = 0.5F;
constexpr float RATING_SECONDS = 0.5F;
constexpr float BEST_RATING = 5;

void Register(NativeAd& ad, View view, const Component& widget) {
    // A refused view is only logged and the ad still shows. For the main image a refusal is not
    // even logged.
    if (!ad.RegisterView(view, widget.Owner()) && view != View::Image) {
        AdsLog("AdsAdmobNative Register{} failed", EnumName(view));
    }
}

void Fill(NativeAd& ad, View view, Text& label, const std::string& text) {
    label.text = text;
    Register(ad, view, label);
}

void Fill(NativeAd& ad, View view, Image& image, const platform::SharedPicture& picture) {
    // The widget gets a plain pointer and does not keep the picture alive; DestroyAd clears it in
    // time. Without a picture the image is disabled but still registered.
    image.picture = picture.get();
    image.SetEnabled(picture != nullptr);
    Register(ad, view, image);
}

}  // namespace

// Makes the fields settable by name, as from a template. The fill steps use the widgets without a
// null check, so those have to be set before an ad arrives.
void AdsAdmobNative::Describe(TypeInfo& type) {
    using Self = AdsAdmobNative;
    Component::Describe(type);
    type.Field("adChoices", &Self::adChoices).Field("adImage", &Self::adImage).Field("adImageAlt", &Self::adImageAlt);
    type.Field("adHeadline", &Self::adHeadline).Field("adBodyText", &Self::adBodyText);
    type.Field("adAdvertiser", &Self::adAdvertiser).Field("adCallToAction", &Self::adCallToAction);
    type.Field("adRatingOn", &Self::adRatingOn).Field("adRatingOff", &Self::adRatingOff);
    type.Field("testAdImage", &Self::testAdImage).Field("testAdImageAlt", &Self::testAdImageAlt);
    type.Field("testAdChoices", &Self::testAdChoices).Field("nativeAdPanel", &Self::nativeAdPanel);
    type.Field("currentRetries", &Self::currentRetries).Field("totalRetries", &Self::totalRetries);
}

void AdsAdmobNative::LoadAndShowNativeAds(const std::function<void(bool)>& callback) {
    AdsLog("AdsAdmobNative LoadAndShowNativeAds Visible");
    if (hasShownAds) {
        AdsLog("AdsAdmobNative LoadAndShowNativeAds Visible hasShownAds true");
        return;
    }
    // The lambda may capture by reference because the manager answers before ShowNativeAds
    // returns, whether or not an ad was waiting.
    AdsManager::Instance()->ShowNativeAds([&](bool loaded, std::shared_ptr<NativeAd> ad) {
        AdsLog("AdsAdmobNative LoadAndShowNativeAds isLoaded={}", LogText(loaded));
        if (loaded) {
            ShowNativeAds(std::move(ad));
        } else {
            HideNativeAds();
        }
        if (callback) callback(loaded);
    });
}

void AdsAdmobNative::ShowNativeAds(std::shared_ptr<NativeAd> nativeAdObj) {
    if (!LoadDataFromAds(std::move(nativeAdObj))) {
        HideNativeAds();
        return;
    }
    Owner().SetActive(true);
    hasShownAds = true;
    // A growth still running from an earlier ad would go on changing the scale that is reset here.
    // The new one runs in real time, so the panel also opens while the game stands still.
    Tween::StopAll(&Owner());
    Owner().scale = Vec2{0};
    Tween::Scale(Owner(), 1, GROW_SECONDS).OnRealTime();
}

void AdsAdmobNative::HideNativeAds() {
    DestroyAd();
    Owner().SetActive(false);
    hasShownAds = false;
}

void AdsAdmobNative::DestroyAd() {
    if (!m_unifiedNativeAd) return;
    // The pictures belong to the ad.
    for (Image* image : {adImage, adImageAlt, adChoices}) image->picture = nullptr;
    std::exchange(m_unifiedNativeAd, nullptr)->Destroy();
}

bool AdsAdmobNative::LoadDataFromAds(std::shared_ptr<NativeAd> adNative) {
    if (!adNative) return false;
    // A step that throws, as FillPictures does without a main image, leaves the widgets half
    // filled. Hiding the panel then also destroys the ad that was just taken over.
    try {
        DestroyAd();
        m_unifiedNativeAd = std::move(adNative);
        FillPictures();
        FillBodyOrRating();
        FillTexts();
        return true;
    } catch (const std::exception& error) {
        Log::Problem(fmt::format("ERROR on load native ad {}", error.what()));
        HideNativeAds();
        return false;
    }
}

void AdsAdmobNative::FillPictures() {
    NativeAd& ad = *m_unifiedNativeAd;
    // Checked before the icon is considered, so an ad that has only an icon is refused too.
    if (ad.images.empty()) throw Error("it has no main image");
    adImage->Owner().SetActive(ad.icon != nullptr);
    adImageAlt->Owner().SetActive(ad.icon == nullptr);
    if (ad.icon) {
        Fill(ad, View::Icon, *adImage, ad.icon);
    } else {
        Fill(ad, View::Image, *adImageAlt, ad.images.front());
    }
}

void AdsAdmobNative::FillBodyOrRating() {
    NativeAd& ad = *m_unifiedNativeAd;
    // A rating of zero counts as unrated, and the body text takes the place of the stars.
    const bool isRated = ad.starRating > 0;
    adBodyText->Owner().SetActive(!isRated);
    adRatingOn->Owner().SetActive(isRated);
    adRatingOff->Owner().SetActive(isRated);
    if (!isRated) {
        Fill(ad, View::Body, *adBodyText, ad.body);
        return;
    }
    // An older tween could still be writing the fill amount. The new one starts when the panel has
    // grown: 4 stars fill 4 / 5 = 0.8 of the picture, and more than 5 are capped at a full one.
    Tween::StopAll(adRatingOn);
    adRatingOn->fillAmount = 0;
    Tween::To(adRatingOn, adRatingOn->fillAmount, Clamp01(ad.starRating / BEST_RATING), RATING_SECONDS)
        .SetDelay(GROW_SECONDS)
        .OnRealTime();
    Log::Info(fmt::format("TAVRO LoadDataFromAds Rating {}", ad.starRating));
}

void AdsAdmobNative::FillTexts() {
    NativeAd& ad = *m_unifiedNativeAd;
    // Without an advertiser the label is switched off and its view stays unregistered.
    adAdvertiser->Owner().SetActive(!ad.advertiser.empty());
    if (!ad.advertiser.empty()) Fill(ad, View::Advertiser, *adAdvertiser, ad.advertiser);
    Fill(ad, View::CallToAction, *adCallToAction, ad.callToAction);
    Fill(ad, View::AdChoicesLogo, *adChoices, ad.adChoicesLogo);
    Fill(ad, View::Headline, *adHeadline, ad.headline);
}
