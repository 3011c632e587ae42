#pragma once

#include <optional>

#include "ads/AdsRecords.h"
#include "engine/routines/Routine.h"
#include "platform/ads/IronSource.h"

class AdsManager;

/// The ad manager's side of IronSource: it keeps an interstitial and the banner loading, and turns the network's
/// events into the manager's pause, reward and answer.
class IronSourceAdapter : public engine::Tracked {
public:
    /// None before `Ironsrc_Init`.
    std::optional<AdsDisplayObj> IRONSRC_INTER_OBJ;
    std::optional<AdsDisplayObj> IRONSRC_REWARD_OBJ;
    std::optional<AdsDisplayObj> IRONSRC_BANNER_OBJ;
    /// Runs once, when the first ad of any format is ready.
    engine::Action Ironsrc_AfterLoadAdDone;

    explicit IronSourceAdapter(AdsManager& manager) : m_manager(manager) {}

    void Ironsrc_Init();
    void SetAppPaused(bool paused);
    /// The record of that format when it has an ad to show, else null.
    AdsDisplayObj* ReadyRecord(AdsType type);
    bool Ironsrc_IsReadyInter() const;
    bool Ironsrc_IsReadyReward() const;
    static bool Ironsrc_IsReadyBanner() { return true; }

    /// Loads after the reload interval in real time; calls made meanwhile add nothing.
    void Ironsrc_LoadInter();
    /// The network reloads rewarded videos by itself.
    void Ironsrc_LoadReward() {}
    void Ironsrc_LoadBanner();
    /// Has the banner chosen again unless this network's is the current one.
    bool Ironsrc_CheckShowBanner();

private:
    void InitInterstitial();
    void InitRewarded();
    void InitBanner();
    /// Logs the line at each such event, then runs the action, if there is one.
    void Listen(engine::Event<>& event, const char* logLine, engine::Action action = {});

    void Ironsrc_ShowInter();
    void Ironsrc_ShowReward();
    void Ironsrc_ShowBanner();
    void Ironsrc_HideBanner();

    void OnAdReady();
    void OnInterstitialClosed();
    void OnRewarded();
    void OnRewardedClosed();
    void OnBannerLoaded();
    void OnBannerLoadFailed();
    void OnImpression(const std::optional<platform::IronSource::Impression>& data);
    engine::Routine IronSrc_RetryLoadBanner(float waitTime);

    AdsManager& m_manager;
    engine::RoutineHandle Ironsrc_LoadInterCoroutine;
    engine::RoutineHandle Ironsrc_RetryLoadBannerCoroutine;
};
