/*
 * Runs the life of one AdMob banner, interstitial or rewarded ad through loading, showing, closing
 * and loading again. Signals are posted to the manager's main-thread queue and go to a banner or a
 * full-screen handler. After a failed load the next placement is tried once the reload interval is
 * over. In a development build the full-screen ads bypass the SDK: they count as loaded at once
 * and end inside Show.
 */
#include "ads/AdMobDisplayAd.h"

#include "ads/AdsLog.h"
#include "ads/AdsManager.h"
#include "ads/AdsTables.h"
#include "platform/Device.h"
#include "platform/Sdk.h"

using namespace engine;
using platform::AdMob;
using platform::Device::IsDevelopmentBuild;
using AdError = AdsManager::AdError;

namespace {

AdMob::Format FormatOf(AdsType type) {
    if (type == AdsType::BANNER) return AdMob::Format::Banner;
    return type == AdsType::REWARDED ? AdMob::Format::Rewarded : AdMob::Format::Interstitial;
}

}  // namespace

AdMobDisplayAd::AdMobDisplayAd(AdsManager& manager, AdsType type, std::vector<AdsPlacementObj> zone)
    : record(manager.m_tables->Network(type, AdsNetwork::ADMOB), std::move(zone), /*loaded=*/false),
      m_manager(manager),
      m_type(type) {
    // The actions hold this object's address, so it must not move. The adapter's map builds it in
    // place and keeps its nodes where they are.
    record.ShowAds = [this] { Show(); };
    if (type == AdsType::BANNER) record.HideAds = [this] { Hide(); };
}

void AdMobDisplayAd::Load() {
    // The flag admits one load at a time. OnLoaded, a failed full-screen load or a banner signal
    // lowers it again.
    if (std::exchange(m_isLoading, true)) return;
    const bool isBanner = m_type == AdsType::BANNER;
    if (!isBanner && IsDevelopmentBuild()) {
        OnLoaded();
        return;
    }
    const auto listener = [this, isBanner](Signal signal) {
        m_manager.ExecuteOnMainThread.Post(
            [this, isBanner, signal] { isBanner ? OnBannerSignal(signal) : OnFullScreenSignal(signal); });
    };
    // Destroys the old ad before the new one is requested. The assignment alone would keep it
    // until LoadAd had returned.
    m_ad.reset();
    m_ad = platform::Sdk<AdMob>().LoadAd(FormatOf(m_type), record.adsPlacement.placement,
                                         AdsTables::BannerPosition(AdsNetwork::ADMOB, AdsManager::AD_BANNER_POSITION),
                                         listener);
}

void AdMobDisplayAd::Show() {
    m_manager.m_tables->RecordShow(m_type, record);
    if (m_type == AdsType::BANNER) {
        // A banner is loaded afresh for each show. If a load is already under way this does
        // nothing, and the ad that is still loading is marked as shown below.
        Load();
    } else if (IsDevelopmentBuild()) {
        // Follows the order of a watched ad: the reward flag must stand before OnClosed starts the
        // routine that reads it.
        if (m_type == AdsType::REWARDED) OnFullScreenSignal(Signal::EarnedReward);
        OnClosed();
        return;
    }
    if (m_ad) m_ad->SetShown(true);
}

void AdMobDisplayAd::Hide() {
    if (m_ad) m_ad->SetShown(false);
}

void AdMobDisplayAd::OnFullScreenSignal(Signal signal) {
    switch (signal) {
        case Signal::Loaded: OnLoaded(); break;
        case Signal::FailedToLoad:
            // Lowered at once, or the Load inside the later Retry would return without loading.
            m_isLoading = false;
            m_manager.StartRoutine(m_manager.AfterReloadInterval([this] { Retry(); }));
            break;
        case Signal::Opened:
            m_manager.HoldGame();
            record.isLoaded = false;
            break;
        case Signal::FailedToShow: m_manager.StartRoutine(Admob_GiveReward(/*wasShown=*/false)); break;
        case Signal::EarnedReward: m_manager.isFinishedRewardVideo = true; break;
        case Signal::Closed: OnClosed(); break;
        case Signal::LeftApplication: break;
    }
}

void AdMobDisplayAd::OnBannerSignal(Signal signal) {
    m_isLoading = false;
    if (signal == Signal::Loaded) {
        OnLoaded();
        Admob_CheckShowBanner();
        record.RecordLoaded();
    } else if (signal == Signal::FailedToLoad) {
        Admob_loadBannerCoroutine = m_manager.StartRoutine(Admob_RetryLoadBanner(AdsManager::AD_RELOAD_INTERVAL));
    }
}

void AdMobDisplayAd::OnLoaded() {
    m_isLoading = false;
    record.isLoaded = true;
    m_manager.m_tables->AddAdsDisplayObj(m_type, record);
}

void AdMobDisplayAd::OnClosed() {
    if (m_type == AdsType::REWARDED) {
        m_manager.StartRoutine(Admob_GiveReward(/*wasShown=*/true));
    } else {
        m_manager.ShowVideoAdsDoneCallback(true, AdError::NONE);
    }
    record.NextPlacement(/*hasShown=*/true);
    Load();
}

Routine AdMobDisplayAd::Admob_GiveReward(bool wasShown) {
    co_await EndOfFrame{};
    // Success needs an ad that was shown and an earned reward. An ad closed too early reports
    // false with NONE, while one that never opened reports false with SHOW_FAIL.
    m_manager.ShowVideoAdsDoneCallback(wasShown && m_manager.isFinishedRewardVideo,
                                       wasShown ? AdError::NONE : AdError::SHOW_FAIL);
}

void AdMobDisplayAd::Retry() {
    record.NextPlacement(/*hasShown=*/false);
    Load();
}

Routine AdMobDisplayAd::Admob_RetryLoadBanner(float waitTime) {
    co_await Seconds{waitTime};
    Retry();
    record.RecordReloadFailed();
    if (record.IsHitMaxReload()) {
        AdsLog("SHOW BANNER AD RELOAD ADMOB FAILED TOO MUCH");
        // AdsManager::FixedUpdate picks this flag up, hides the banner and chooses a record again.
        m_manager.m_bForceChangeBanner = true;
    }
}

void AdMobDisplayAd::Admob_CheckShowBanner() {
    // The addresses are compared: a banner that finishes loading while the manager has another
    // record as its current one is hidden, and its pending retry is stopped.
    if (m_manager.m_currentBannerAds == &record) return;
    Hide();
    record.RecordForceChangeNetwork();
    Admob_loadBannerCoroutine.Stop();
}
