#pragma once

#include <optional>

#include "ads/AdsRecords.h"

class AdsManager;

/// The ad manager's side of AppLovin MAX. It keeps one interstitial and one rewarded ad loaded, which it treats alike,
/// and offers its banner until IronSource has one.
class AppLovinAdapter : public engine::Tracked {
public:
    /// None before `Applovin_Init`.
    std::optional<AdsDisplayObj> APPLOVIN_INTER_OBJ;
    std::optional<AdsDisplayObj> APPLOVIN_REWARD_OBJ;
    std::optional<AdsDisplayObj> APPLOVIN_BANNER_OBJ;

    explicit AppLovinAdapter(AdsManager& manager) : m_manager(manager) {}

    void Applovin_Init();
    /// The record of that format when it has an ad to show, else null. The banner always counts as having one.
    AdsDisplayObj* ReadyRecord(AdsType type);
    /// True when this network's banner is the current one; otherwise it is hidden.
    bool Applovin_CheckShowBanner();

    // The rest only after `Applovin_Init`.
    bool Applovin_IsReadyInter() { return IsReady(AdsType::INTER); }
    bool Applovin_IsReadyReward() { return IsReady(AdsType::REWARDED); }
    static bool Applovin_IsReadyBanner() { return true; }
    void Applovin_LoadInterstitial() { Load(AdsType::INTER); }
    void Applovin_LoadRewardedAd() { Load(AdsType::REWARDED); }

private:
    std::optional<AdsDisplayObj>& Record(AdsType type);
    void OnInitialized();
    void Applovin_InitializeInterstitialAds();
    void Applovin_InitializeRewardedAds();
    void Applovin_InitializeBannerAds();

    // These take `INTER` or `REWARDED`.
    AdsDisplayObj& CreateFullScreenRecord(AdsType type, const char* adUnitSetting);
    void ListenToFullScreenAds(AdsType type);
    bool IsReady(AdsType type);
    void Load(AdsType type);
    void Show(AdsType type);
    void OnHidden(AdsType type);

    void Applovin_ShowInter() { Show(AdsType::INTER); }
    void Applovin_ShowReward() { Show(AdsType::REWARDED); }
    void Applovin_ShowBanner();
    void Applovin_HideBanner();

    AdsManager& m_manager;
};
