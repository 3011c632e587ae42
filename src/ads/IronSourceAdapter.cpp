/*
 * Connects one IronSource instance to the ad manager. Ironsrc_Init creates a record per format,
 * hangs show and hide actions on it, subscribes to the network's events and hands the record to
 * the manager's tables. From then on the manager asks ReadyRecord for something to show and calls
 * its ShowAds; the network's events come back through the handlers, which end a full-screen ad
 * with ShowVideoAdsDoneCallback. Handlers use the records without checking them, so Ironsrc_Init
 * has to come first. Development builds show no full-screen ads but go through the same closing
 * handlers.
 */
#include "ads/IronSourceAdapter.h"

#include "ads/AdsLog.h"
#include "ads/AdsManager.h"
#include "ads/AdsTables.h"
#include "engine/core/Settings.h"
#include "platform/Device.h"
#include "platform/Sdk.h"
#include "services/analytics/TrackingManager.h"

using namespace engine;
using platform::IronSource;
using platform::Device::IsDevelopmentBuild;
using AdError = AdsManager::AdError;

namespace {

// Tracking gets this one spelling both as the current ad SDK and in impressions.
constexpr const char* SDK_NAME = "ironsrc";

IronSource& Network() {
    return platform::Sdk<IronSource>();
}

// The network's calls take no placement name.
const std::vector<AdsPlacementObj> IRONSRC_ZONE_INTER{{"", AdsTables::FULL_SCREEN_WEIGHT}};
const std::vector<AdsPlacementObj> IRONSRC_ZONE_REWARD{{"", AdsTables::FULL_SCREEN_WEIGHT}};
const std::vector<AdsPlacementObj> IRONSRC_ZONE_BANNER{{"", AdsTables::BANNER_WEIGHT}};

}  // namespace

// Requests only an interstitial at the end. The first banner request made in this adapter comes
// from Ironsrc_ShowBanner.
void IronSourceAdapter::Ironsrc_Init() {
    using enum IronSource::AdUnit;
    Network().Init(Settings::Text("IRONSRC_GAME_ID"), {RewardedVideo, Interstitial, Banner});
    Network().onImpression.Add(this, &IronSourceAdapter::OnImpression);
    InitInterstitial();
    InitRewarded();
    InitBanner();
    Ironsrc_LoadInter();
    if (Log::IsEnabled()) {
        Network().ValidateIntegration();
        Network().SetAdaptersDebug(true);
    }
}

void IronSourceAdapter::InitInterstitial() {
    AdsTables& tables = *m_manager.m_tables;
    // Emplacing destroys a record that is already there, while ReadyRecord hands out plain
    // pointers to it. So this must not run again once the manager may hold one. The loaded flag is
    // simply true because ReadyRecord asks the network about interstitials, not the record.
    IRONSRC_INTER_OBJ.emplace(tables.Network(AdsType::INTER, AdsNetwork::IRONSRC), IRONSRC_ZONE_INTER,
                              /*loaded=*/true);
    IRONSRC_INTER_OBJ->ShowAds = [this] { Ironsrc_ShowInter(); };

    auto& events = Network().interstitial;
    Listen(events.ready, "LOAD INTER AD SUCCESS IRONSRC", [this] { OnAdReady(); });
    // A failed load passes through AfterReloadInterval and then through the wait inside
    // Ironsrc_LoadInter before the network is asked again.
    Listen(events.loadFailed, "LOAD INTER AD FAILED IRONSRC",
           [this] { m_manager.StartRoutine(m_manager.AfterReloadInterval([this] { Ironsrc_LoadInter(); })); });
    // HoldGame can run three times for one ad: in Ironsrc_ShowInter, here and at opened. It has to
    // bear being repeated.
    Listen(events.showSucceeded, "SHOW INTER AD SUCCESS IRONSRC", [this] { m_manager.HoldGame(); });
    Listen(events.showFailed, "SHOW INTER AD FAILED IRONSRC",
           [this] { m_manager.ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL); });
    Listen(events.clicked, "SHOW INTER AD CLICKED IRONSRC");
    Listen(events.opened, "SHOW INTER AD OPENDED IRONSRC", [this] { m_manager.HoldGame(); });
    events.closed.Add(this, &IronSourceAdapter::OnInterstitialClosed);
    tables.AddAdsDisplayObj(AdsType::INTER, *IRONSRC_INTER_OBJ);
}

void IronSourceAdapter::InitRewarded() {
    AdsTables& tables = *m_manager.m_tables;
    IRONSRC_REWARD_OBJ.emplace(tables.Network(AdsType::REWARDED, AdsNetwork::IRONSRC), IRONSRC_ZONE_REWARD,
                               /*loaded=*/true);
    IRONSRC_REWARD_OBJ->ShowAds = [this] { Ironsrc_ShowReward(); };

    auto& events = Network().rewardedVideo;
    Listen(events.opened, "SHOW REWARD AD OPENED IRONSRC", [this] { m_manager.HoldGame(); });
    Listen(events.clicked, "SHOW REWARD AD CLICKED IRONSRC");
    events.closed.Add(this, &IronSourceAdapter::OnRewardedClosed);
    // Only a change to available counts as an ad being ready; a change to unavailable is just
    // logged.
    events.availabilityChanged.Add(this, [this](bool available) {
        AdsLog("LOAD REWARD AD AVAILABILITY IRONSRC {}", LogText(available));
        if (available) OnAdReady();
    });
    Listen(events.started, "SHOW REWARD AD STARTED IRONSRC", [this] { m_manager.HoldGame(); });
    Listen(events.ended, "SHOW REWARD AD ENDED IRONSRC");
    events.rewarded.Add(this, &IronSourceAdapter::OnRewarded);
    Listen(events.showFailed, "SHOW REWARD AD FAILED IRONSRC",
           [this] { m_manager.ShowVideoAdsDoneCallback(false, AdError::SHOW_FAIL); });
    tables.AddAdsDisplayObj(AdsType::REWARDED, *IRONSRC_REWARD_OBJ);
}

void IronSourceAdapter::InitBanner() {
    AdsTables& tables = *m_manager.m_tables;
    // Starts as not loaded, unlike the full-screen records: ReadyRecord goes by the record for
    // banners, and OnBannerLoaded sets the flag.
    IRONSRC_BANNER_OBJ.emplace(tables.Network(AdsType::BANNER, AdsNetwork::IRONSRC), IRONSRC_ZONE_BANNER,
                               /*loaded=*/false);
    IRONSRC_BANNER_OBJ->ShowAds = [this] { Ironsrc_ShowBanner(); };
    IRONSRC_BANNER_OBJ->HideAds = [this] { Ironsrc_HideBanner(); };

    auto& events = Network().banner;
    // Posted instead of run inside the network's callback, because the handlers change the record,
    // may switch the shown banner and start routines.
    events.loaded.Add(this, [this] { m_manager.ExecuteOnMainThread.Post([this] { OnBannerLoaded(); }); });
    events.loadFailed.Add(this, [this] { m_manager.ExecuteOnMainThread.Post([this] { OnBannerLoadFailed(); }); });
    Listen(events.clicked, "SHOW BANNER AD IRONSRC CLICKED");
    Listen(events.screenPresented, "SHOW BANNER AD IRONSRC PRESENTED");
    Listen(events.screenDismissed, "SHOW BANNER AD IRONSRC DISMISSED");
    Listen(events.leftApplication, "SHOW BANNER AD IRONSRC LEFT APP");
    tables.AddAdsDisplayObj(AdsType::BANNER, *IRONSRC_BANNER_OBJ);
}

// The listener keeps the pointer to the log line, not a copy, so pass a string literal or
// something else that lives as long as the subscription.
void IronSourceAdapter::Listen(Event<>& event, const char* logLine, Action action) {
    event.Add(this, [logLine, action = std::move(action)] {
        AdsLog("{}", logLine);
        if (action) action();
    });
}

void IronSourceAdapter::SetAppPaused(bool paused) {
    Network().SetAppPaused(paused);
}

// The test for a record comes before the question to the network, so a call before Ironsrc_Init
// answers null without reaching the SDK.
AdsDisplayObj* IronSourceAdapter::ReadyRecord(AdsType type) {
    if (type == AdsType::INTER && IRONSRC_INTER_OBJ && Ironsrc_IsReadyInter()) return &*IRONSRC_INTER_OBJ;
    if (type == AdsType::REWARDED && IRONSRC_REWARD_OBJ && Ironsrc_IsReadyReward()) return &*IRONSRC_REWARD_OBJ;
    if (type == AdsType::BANNER && IRONSRC_BANNER_OBJ && IRONSRC_BANNER_OBJ->IsLoaded()) return &*IRONSRC_BANNER_OBJ;
    return nullptr;
}

// Development builds always say yes, since Ironsrc_ShowInter then needs no real ad.
bool IronSourceAdapter::Ironsrc_IsReadyInter() const {
    return IsDevelopmentBuild() || Network().IsInterstitialReady();
}

bool IronSourceAdapter::Ironsrc_IsReadyReward() const {
    return IsDevelopmentBuild() || Network().IsRewardedVideoAvailable();
}

void IronSourceAdapter::OnAdReady() {
    // The member is emptied before the action runs. An action that stores a new one therefore
    // keeps it, and a further ready event during the run does not start the old one again.
    if (const Action action = std::exchange(Ironsrc_AfterLoadAdDone, {})) action();
}

void IronSourceAdapter::Ironsrc_LoadInter() {
    if (Ironsrc_LoadInterCoroutine.IsRunning()) return;
    // The handle counts as running during the wait, which is how further calls are dropped. The
    // request itself is sent when the wait ends.
    Ironsrc_LoadInterCoroutine = m_manager.StartRoutine(
        AdsManager::WaitForSec(AdsManager::AD_RELOAD_INTERVAL, [] { Network().LoadInterstitial(); }));
}

void IronSourceAdapter::Ironsrc_ShowInter() {
    AdsLog("SHOW INTER AD START IRONSRC");
    IRONSRC_INTER_OBJ->RecordShownNow();
    TrackingManager::Instance()->m_currentAdSdk = SDK_NAME;
    if (IsDevelopmentBuild()) {
        // Goes straight to the closing handler, so the caller still gets its answer and the next
        // load is scheduled.
        OnInterstitialClosed();
        return;
    }
    // Held before the network is called, so the game does not run on while the ad is opening.
    m_manager.HoldGame();
    Network().ShowInterstitial();
}

void IronSourceAdapter::OnInterstitialClosed() {
    AdsLog("SHOW INTER AD CLOSED IRONSRC");
    // An interstitial has nothing to earn, so closing it is already a success. The shown ad is
    // used up, hence the new load after the answer.
    m_manager.ShowVideoAdsDoneCallback(true, AdError::NONE);
    Ironsrc_LoadInter();
}

void IronSourceAdapter::Ironsrc_ShowReward() {
    AdsLog("SHOW REWARD AD IRONSRC START");
    IRONSRC_REWARD_OBJ->RecordShownNow();
    TrackingManager::Instance()->m_currentAdSdk = SDK_NAME;
    if (IsDevelopmentBuild()) {
        // The order matters: OnRewardedClosed answers with the flag that OnRewarded sets.
        OnRewarded();
        OnRewardedClosed();
        return;
    }
    m_manager.HoldGame();
    Network().ShowRewardedVideo();
}

void IronSourceAdapter::OnRewarded() {
    AdsLog("SHOW REWARD AD REWARDED IRONSRC");
    m_manager.isFinishedRewardVideo = true;
}

void IronSourceAdapter::OnRewardedClosed() {
    AdsLog("SHOW REWARD AD CLOSED IRONSRC");
    // Closing alone earns nothing: the answer is the reward flag as it stands at this moment.
    m_manager.ShowVideoAdsDoneCallback(m_manager.isFinishedRewardVideo, AdError::NONE);
}

void IronSourceAdapter::Ironsrc_LoadBanner() {
    Network().LoadBanner(IronSource::BannerSize::Smart,
                         AdsTables::BannerPosition(AdsNetwork::IRONSRC, AdsManager::AD_BANNER_POSITION));
}

void IronSourceAdapter::Ironsrc_ShowBanner() {
    AdsLog("SHOW BANNER AD IRONSRC");
    m_manager.m_tables->RecordShow(AdsType::BANNER, *IRONSRC_BANNER_OBJ);
    // Every show also requests a fresh banner, whose loaded event leads to
    // Ironsrc_CheckShowBanner.
    Ironsrc_LoadBanner();
    Network().DisplayBanner();
}

void IronSourceAdapter::Ironsrc_HideBanner() {
    AdsLog("HIDE BANNER AD IRONSRC");
    Network().HideBanner();
}

bool IronSourceAdapter::Ironsrc_CheckShowBanner() {
    // Compares addresses, not contents. Since showing loads again and loading comes back here,
    // this test ends the circle once this banner is the current one.
    if (IRONSRC_BANNER_OBJ && m_manager.m_currentBannerAds != &*IRONSRC_BANNER_OBJ) m_manager.ShowBanner_Internal({});
    // True in every case, even before Ironsrc_Init, so the result does not tell whether the banner
    // is showing.
    return true;
}

void IronSourceAdapter::OnBannerLoaded() {
    AdsLog("LOAD BANNER AD IRONSRC SUCCESS");
    // Set before Ironsrc_CheckShowBanner, because the manager's new choice may ask ReadyRecord,
    // which offers only a loaded banner.
    IRONSRC_BANNER_OBJ->isLoaded = true;
    IRONSRC_BANNER_OBJ->RecordLoaded();
    Ironsrc_CheckShowBanner();
    OnAdReady();
}

void IronSourceAdapter::OnBannerLoadFailed() {
    AdsLog("LOAD BANNER AD IRONSRC FAILED");
    // If the retry fails too, its event leads here again, so loading is tried until it succeeds,
    // with one interval before each attempt.
    Ironsrc_RetryLoadBannerCoroutine = m_manager.StartRoutine(IronSrc_RetryLoadBanner(AdsManager::AD_RELOAD_INTERVAL));
}

// Takes the time by value, so the coroutine keeps its own copy across the wait. It uses the
// adapter and the banner record afterwards, so both must still exist then.
Routine IronSourceAdapter::IronSrc_RetryLoadBanner(float waitTime) {
    co_await Seconds{waitTime};
    AdsLog("SHOW BANNER AD IRONSRC RELOAD");
    IRONSRC_BANNER_OBJ->RecordReloadFailed();
    IRONSRC_BANNER_OBJ->NextPlacement(/*hasShown=*/false);
    Ironsrc_LoadBanner();
}

void IronSourceAdapter::OnImpression(const std::optional<IronSource::Impression>& data) {
    AdsLog("SHOW AD SUCCESS IMPRESSIONDATA IRONSRC");
    // An impression without data is logged but not tracked.
    if (!data) return;
    // A missing revenue is sent as empty text, which keeps it apart from a real zero: 0.0125
    // becomes "0.0125", none becomes "".
    TrackingManager::Instance()->sendTrackingAdImpression(SDK_NAME, SDK_NAME, data->adNetwork, data->adUnit,
                                                          data->instanceName, "USD",
                                                          data->revenue ? fmt::format("{}", *data->revenue) : "");
}
