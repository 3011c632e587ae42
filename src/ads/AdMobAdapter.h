#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdMobDisplayAd.h"
#include "ads/AdsRecords.h"

class AdsManager;

/// The ad manager's side of AdMob. It keeps one native ad loading or waiting and hands each out once, and it sets up
/// the native ad that the hosting activity draws.
class AdMobAdapter {
public:
    /// None before `Admob_Init`.
    std::optional<AdsDisplayObj> ADMOB_NATIVE_OBJ;

    explicit AdMobAdapter(AdsManager& manager);

    void Admob_Init();
    /// Calls a method of the hosting activity on that one's thread, and returns at once.
    static void CallJavaFunc(const std::string& func, const std::vector<std::string>& obj = {});

    // The game calls none of these: it takes its interstitial, rewarded and banner ads from the other networks.
    void Admob_LoadInter() { DisplayAd(AdsType::INTER).Load(); }
    void Admob_LoadReward() { DisplayAd(AdsType::REWARDED).Load(); }
    void Admob_LoadBanner() { DisplayAd(AdsType::BANNER).Load(); }
    void Admob_ShowInter() { DisplayAd(AdsType::INTER).record.ShowAds(); }
    void Admob_ShowReward() { DisplayAd(AdsType::REWARDED).record.ShowAds(); }
    void Admob_ShowBanner() { DisplayAd(AdsType::BANNER).record.ShowAds(); }
    void Admob_HideBanner() { DisplayAd(AdsType::BANNER).record.HideAds(); }
    bool Admob_IsReadyInter() { return DisplayAd(AdsType::INTER).IsReady(); }
    bool Admob_IsReadyReward() { return DisplayAd(AdsType::REWARDED).IsReady(); }
    static bool Admob_IsReadyBanner() { return true; }
    /// Always false: whether a native ad waits is for `ADMOB_NATIVE_OBJ` to tell.
    bool Admob_IsReadyNative() const { return Admob_isNativeAdsLoaded; }

    /// Of the interstitial, rewarded or banner ad.
    bool HasLoaded(AdsType type) const;

private:
    /// Made when first asked for.
    AdMobDisplayAd& DisplayAd(AdsType type);
    void InitNativeAds() const;
    void Admob_LoadNativeAd();
    engine::Routine Admob_WaitAndLoadNative(float waitTime);
    void Admob_ShowNativeAds();
    void OnNativeAdLoaded(std::shared_ptr<platform::NativeAd> ad);
    void OnNativeAdFailed(const std::string& message);

    AdsManager& m_manager;
    // What the activity is told to load its own native ad with.
    std::string NATIVE_APP_ID;
    std::string NATIVE_AD_UNIT_ID;
    bool Admob_isNativeAdsLoaded = false;
    /// Loaded, and not yet handed out.
    std::shared_ptr<platform::NativeAd> Admob_unifiedNativeAd;
    std::map<AdsType, AdMobDisplayAd> m_displayAds;
};
