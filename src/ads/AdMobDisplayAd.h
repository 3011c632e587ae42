#pragma once

#include <memory>
#include <vector>

#include "ads/AdsRecords.h"
#include "engine/routines/Routine.h"
#include "platform/ads/AdMob.h"

class AdsManager;

/// AdMob's interstitial, rewarded or banner ad: it loads, retries and reloads as the other networks' do. The game
/// takes only native ads from AdMob, and makes none of these.
class AdMobDisplayAd {
public:
    AdsDisplayObj record;

    AdMobDisplayAd(AdsManager& manager, AdsType type, std::vector<AdsPlacementObj> zone);

    /// Does nothing while a load is under way.
    void Load();
    bool IsReady() const { return m_ad && m_ad->IsLoaded(); }

private:
    using Signal = platform::AdMob::Signal;

    void Show();
    void Hide();
    void OnFullScreenSignal(Signal signal);
    void OnBannerSignal(Signal signal);
    void OnLoaded();
    void OnClosed();
    /// At the end of the frame, by when a reward that the network reports late has come.
    engine::Routine Admob_GiveReward(bool wasShown);
    void Retry();
    engine::Routine Admob_RetryLoadBanner(float waitTime);
    void Admob_CheckShowBanner();

    AdsManager& m_manager;
    AdsType m_type;
    std::unique_ptr<platform::AdMob::Ad> m_ad;
    bool m_isLoading = false;
    engine::RoutineHandle Admob_loadBannerCoroutine;
};
