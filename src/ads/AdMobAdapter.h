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

    explicit AdMobAdapter(AdsManager& manager) : m_manager(manager) {}

    void Admob_Init();
    /// Calls a method of the hosting activity on that one's thread, and returns at once.
    static void CallJavaFunc(const std::string& func, const std::vector<std::string>& obj = {});

    /// The network's interstitial, rewarded or banner ad, made when first asked for. The game never asks.
    AdMobDisplayAd& DisplayAd(AdsType type);
    bool HasLoaded(AdsType type) const;

private:
    void InitNativeAds() const;
    void Admob_LoadNativeAd();
    void Admob_ShowNativeAds();
    void OnNativeAdLoaded(std::shared_ptr<platform::NativeAd> ad);
    void OnNativeAdFailed(const std::string& message);

    AdsManager& m_manager;
    /// Loaded, and not yet handed out.
    std::shared_ptr<platform::NativeAd> Admob_unifiedNativeAd;
    std::map<AdsType, AdMobDisplayAd> m_displayAds;
};
