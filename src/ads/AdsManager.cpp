/*
 * Takes the game's requests for rewarded, interstitial, banner and native ads and passes them to a
 * record that one of the network adapters offers. A rewarded or interstitial request saves the
 * time scale and stores its callback; when the ad has ended, an adapter calls
 * ShowVideoAdsDoneCallback, which sets the game going again and answers. Work that adapters post
 * to ExecuteOnMainThread runs in Update, and a forced change of banner waits for FixedUpdate.
 * Native ads have two separate paths: the AdMob record for the game's own panel, and calls to the
 * hosting activity.
 */
#include "ads/AdsManager.h"

#include "ads/AdMobAdapter.h"
#include "ads/AdsLog.h"
#include "ads/AdsTables.h"
#include "ads/AppLovinAdapter.h"
#include "ads/IronSourceAdapter.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "foundation/util/EnumName.h"
#include "foundation/util/NumberText.h"
#include "services/InternetConntectionWatcher.h"
#include "services/analytics/TrackingManager.h"

using namespace engine;

namespace {

TrackingManager& Tracking() {
    return *TrackingManager::Instance();
}

// The tracking calls in this code take no context themselves, so it has to be set before the first
// of them, including those for a refused request.
void SetAdContext(const std::string& level, const std::string& item, const std::string& placement) {
    Tracking().m_currentAdLevel = level;
    Tracking().m_currentAdItem = item;
    Tracking().m_currentAdPlacement = placement;
}

}  // namespace

AdsManager::AdsManager()
    : m_tables(std::make_unique<AdsTables>()),
      m_ironSource(std::make_unique<IronSourceAdapter>(*this)),
      m_appLovin(std::make_unique<AppLovinAdapter>(*this)),
      m_adMob(std::make_unique<AdMobAdapter>(*this)) {}

// Defined here because destroying the unique_ptr members needs the complete adapter types, which
// the header need not know.
AdsManager::~AdsManager() = default;

void AdsManager::OnCreate() {
    isTestNoFill = Settings::Flag("isTestNoFill");
    // Counts as if an interstitial had just been shown, so the first one that is not forced waits
    // a full interval after the start.
    m_lastShowInter = DateTime::UtcNow();
}

void AdsManager::InitAds() {
    if (m_ActiveAdsNetwork.contains(AdsNetwork::IRONSRC)) {
        m_ironSource->Ironsrc_Init();
        ReloadRewardAds.Add(m_ironSource.get(), &IronSourceAdapter::Ironsrc_LoadReward);
        ReloadInter.Add(m_ironSource.get(), &IronSourceAdapter::Ironsrc_LoadInter);
    }
    if (m_ActiveAdsNetwork.contains(AdsNetwork::APPLOVIN)) m_appLovin->Applovin_Init();
    if (m_ActiveAdsNetwork.contains(AdsNetwork::ADMOB)) {
        // AdMob is not started here but when this hook is called. Until then its native record is
        // empty, and ShowNativeAds answers that nothing is loaded.
        m_ironSource->Ironsrc_AfterLoadAdDone = [this] { m_adMob->Admob_Init(); };
    }
}

void AdsManager::OnAppPause(bool paused) {
    m_ironSource->SetAppPaused(paused);
}

void AdsManager::Update() {
    // What an action posts runs in this frame too.
    while (ExecuteOnMainThread.Run()) {
    }
    ShowDebugLine(Log::IsEnabled());
}

void AdsManager::ShowDebugLine(bool shown) {
    // The line is instantiated when it is first wanted and afterwards only switched on and off.
    if (shown && !m_debugLine) {
        m_debugLine = &Template::Get("Ads/DebugLine").Instantiate();
        m_debugLine->MakePersistent();
    }
    if (m_debugLine) m_debugLine->SetActive(shown);
}

void AdsManager::FixedUpdate() {
    if (!m_bForceChangeBanner) return;
    AdsLog("SHOW BANNER AD FORCE CHANGE");
    ShowBannerAfresh();
    // Cleared last, so a request raised while the banner is being replaced is settled together
    // with this one.
    m_bForceChangeBanner = false;
}

void AdsManager::ShowRewardedAds(RewardCallback cb, const std::string& thisGameLevel, const std::string& thisAdItem,
                                 const std::string& thisAdPlacement) {
    SetAdContext(thisGameLevel, thisAdItem, thisAdPlacement);
    SaveTimeScale();
    AdsLog("ShowRewardedAds");
    // The lambda refers to this call's parameters and moves the callback out of them, so the check
    // has to answer before ShowRewardedAds returns. Each refusal is tracked and answered with its
    // own error, and nothing is stored for it.
    InternetConntectionWatcher::Instance()->CheckInternetImmediatelyNoPing([&](bool reachable) {
        AdsLog("ShowRewardedAds CheckInternetImmediatelyNoPing {}", reachable);
        if (!reachable) {
            Tracking().sendTrackingAdsRewardedNoInternet();
            cb(false, AdError::NO_INTERNET);
            return;
        }
        const bool available = IsRewardAdAvailable();
        AdsLog("ShowRewardedAds CheckInternetImmediatelyNoPing IsRewardAdAvailable {}", available);
        if (!available) {
            Tracking().sendTrackingAdsRewardedNoFill();
            cb(false, AdError::NO_FILL);
            return;
        }
        _showRewardedVideoAds(std::move(cb));
        m_showedRewardAdsThisTime = true;
    });
}

void AdsManager::_showRewardedVideoAds(RewardCallback cb) {
    if (m_bIsShowingRewardAds) {
        Log::Info("MORKA - ADS SHOWING!!");
        return;
    }
    SaveTimeScale();
    AdsLog("SHOW REWARD SET TIMESCALE {}", currentTimeScale);
    const AdsDisplayObj* record = ChooseRecord(AdsType::REWARDED);
    // This can happen even though an ad was reported as available: IsRewardAdAvailable also counts
    // AdMob, while ChooseRecord looks only at ironSource and AppLovin.
    if (!record) {
        AdsLog("SHOW REWARD AD NULL");
        Tracking().sendTrackingAdsRewardedNoFill();
        cb(false, AdError::NO_FILL);
        return;
    }
    // Before the show, because a development build's ad ends inside it.
    rewardAdsCallback = std::move(cb);
    m_bIsShowingRewardAds = true;
    AdsLog("_showRewardedVideoAds {}", record->ToString());
    record->ShowAds();
    Tracking().m_currentAdSdk = EnumName(record->adsNetworkObj.adsNetwork);
    Tracking().sendTrackingAdsRewardedShown();
}

void AdsManager::ShowInterstitial(bool force, ResultCallback callback, const std::string& thisGameLevel,
                                  const std::string& thisAdItem, const std::string& thisAdPlacement) {
    SetAdContext(thisGameLevel, thisAdItem, thisAdPlacement);
    SaveTimeScale();
    AdsLog("SHOW INTER SET TIMESCALE {}", currentTimeScale);
    // Stored before the checks, because the skipped and the unfilled request are answered through
    // ShowVideoAdsDoneCallback as well.
    intersialCallback = std::move(callback);
    if (!CanShowInter(force, thisGameLevel)) {
        AdsLog("ShowInterstitial FREE NO SHOW!!!!");
        ++m_freePassInter;
        // An interstitial that is not due counts as a success, so the caller goes on as after a
        // real one. SKIP_AD keeps m_lastShowInter as it is, and a skipped ad does not start the
        // interval anew.
        ShowVideoAdsDoneCallback(true, AdError::SKIP_AD);
        return;
    }
    const AdsDisplayObj* record = IsInterAdAvailable() ? ChooseRecord(AdsType::INTER) : nullptr;
    if (!record) {
        AdsLog("SHOW INTER START NULL");
        ++m_freePassInter;
        ShowVideoAdsDoneCallback(false, AdError::NO_FILL);
        Tracking().sendTrackingAdsInterNoFill();
        ReloadInter.Invoke();
        return;
    }
    AdsLog("SHOW INTER START {}", record->ToString());
    record->ShowAds();
    Tracking().sendTrackingAdsInter();
    m_lastShowInter = DateTime::UtcNow();
    m_bIsShowingRewardAds = false;
}

bool AdsManager::CanShowInter(bool force, const std::string& thisGameLevel) const {
    if (force) return true;
    // The level must be a number from zero up, and text that yields none becomes -1 and is
    // refused. The interval must also have passed completely: at exactly its end the answer is
    // still false.
    return ParseInt(thisGameLevel).value_or(-1) >= 0 &&
           m_lastShowInter + TimeSpan::FromSeconds(AD_INTERSTITIAL_INTERVAL) < DateTime::UtcNow();
}

void AdsManager::ShowVideoAdsDoneCallback(bool isSuccess, AdError error, bool /*isInter*/) {
    AdsLog("SHOW VIDEO DONE RESET TIMESCALE {}|{}", LogText(isSuccess), EnumName(error));
    // Comes before the answers, so that callbacks run with the time scale and the sound restored.
    ReleaseGame();
    // Each request is taken before it is answered: the answer may ask for an ad, and so come back here.
    if (const RewardCallback answer = std::exchange(rewardAdsCallback, {})) {
        AdsLog("SHOW REWARD DONE CALLBACK {}|{}|{}", LogText(isSuccess), LogText(isFinishedRewardVideo),
               EnumName(error));
        // A reward that was earned counts even if the ad then reports a failure: false with the
        // finished flag set still answers true.
        const bool rewarded = isSuccess || isFinishedRewardVideo;
        answer(rewarded, error);
        if (rewarded) {
            Tracking().sendTrackingAdsRewarded();
            m_showedRewardAdsThisTime = true;
        }
    }
    if (const ResultCallback answer = std::exchange(intersialCallback, {})) {
        AdsLog("SHOW INTER DONE CALLBACK {}|{}", LogText(isSuccess), EnumName(error));
        answer(isSuccess);
    }
    m_bIsShowingRewardAds = isDisplayRewardIntersial = isFinishedRewardVideo = false;
    m_thisRewardType = AdsRewardType::NONE;
    // Moves the time from the start of an interstitial to its end, so the interval runs from
    // there. A rewarded ad that ends well sets it too, and so puts off the next interstitial that
    // is not forced.
    if (isSuccess && error == AdError::NONE) m_lastShowInter = DateTime::UtcNow();
}

bool AdsManager::IsRewardAdAvailable() const {
    return IsAdAvailable(AdsType::REWARDED);
}

bool AdsManager::IsInterAdAvailable() const {
    return IsAdAvailable(AdsType::INTER);
}

bool AdsManager::IsAdAvailable(AdsType type) const {
    if (isTestNoFill) return false;
    const char* question = type == AdsType::REWARDED ? "IsRewardAdAvailable" : "IsInterAdAvailable";
    const char* format = type == AdsType::REWARDED ? "REWARD" : "INTER";
    bool hasAds = false;
    // All three networks are asked even if the first is ready, so the log shows the state of each.
    for (const auto& [network, ready] : {std::pair{AdsNetwork::IRONSRC, m_ironSource->ReadyRecord(type) != nullptr},
                                         std::pair{AdsNetwork::APPLOVIN, m_appLovin->ReadyRecord(type) != nullptr},
                                         std::pair{AdsNetwork::ADMOB, m_adMob->HasLoaded(type)}}) {
        AdsLog("{} {}_{}_OBJ {}", question, EnumName(network), format, LogText(ready));
        hasAds = hasAds || ready;
    }
    AdsLog("{} hasAds {}", question, LogText(hasAds));
    return hasAds;
}

AdsDisplayObj* AdsManager::ChooseRecord(AdsType type) const {
    // A ready ironSource record wins over an AppLovin one. The result is null if neither has one,
    // and AdMob's are not considered.
    AdsDisplayObj* first = m_ironSource->ReadyRecord(type);
    return first ? first : m_appLovin->ReadyRecord(type);
}

void AdsManager::PrepareRewardAds() {
    if (!IsRewardAdAvailable()) ReloadRewardAds.Invoke();
}

void AdsManager::PrepareInterstitial() {
    if (!IsInterAdAvailable()) ReloadInter.Invoke();
}

void AdsManager::ShowBanner(const ResultCallback& callback) {
    if (m_bIsShowingBannerAds) {
        AdsLog("ShowBanner is showing banner");
        return;
    }
    AdsLog("ShowBanner");
    m_ironSource->Ironsrc_LoadBanner();
    ReloadBanner.Invoke();
    ShowBanner_Internal(callback);
}

void AdsManager::ShowBanner_Internal(const ResultCallback& callback) {
    m_previousBannerAds = std::exchange(m_currentBannerAds, ChooseRecord(AdsType::BANNER));
    // The showing flag is not set on this path, so a later ShowBanner can try again.
    if (!m_currentBannerAds) {
        AdsLog("ShowBanner_Internal m_currentBannerAds is null");
        Tracking().sendTrackingAdsBannerNoFill();
        if (callback) callback(false);
        return;
    }
    AdsLog("ShowBanner_Internal {}", m_currentBannerAds->ToString());
    // Only a banner from a different record has to go. If the same record is chosen again, it is
    // simply shown once more.
    if (m_previousBannerAds && m_previousBannerAds != m_currentBannerAds) {
        AdsLog("ShowBanner_Internal next == previous {} == {}", m_currentBannerAds->ToString(),
               m_previousBannerAds->ToString());
        std::exchange(m_previousBannerAds, nullptr)->HideAds();
    }
    m_currentBannerAds->ShowAds();
    Tracking().sendTrackingAdsBanner();
    m_bIsShowingBannerAds = true;
    if (callback) callback(true);
}

void AdsManager::HideBanner(bool /*instant*/) {
    AdsLog("HideBanner");
    // Hides the banners of both networks, whichever is current. m_currentBannerAds stays, so the
    // next ShowBanner_Internal can still compare its choice with it.
    if (m_ironSource->IRONSRC_BANNER_OBJ) m_ironSource->IRONSRC_BANNER_OBJ->HideAds();
    if (m_appLovin->APPLOVIN_BANNER_OBJ) m_appLovin->APPLOVIN_BANNER_OBJ->HideAds();
    m_bIsShowingBannerAds = false;
}

void AdsManager::ShowBannerAfresh() {
    // Must come first: it clears the showing flag, and with that still set ShowBanner would return
    // at once.
    HideBanner();
    ShowBanner();
}

Routine AdsManager::ShowBannerCouroutine(float waitTime) {
    co_await Seconds{waitTime};
    AdsLog("ShowBannerCouroutine");
    ShowBannerAfresh();
}

void AdsManager::ShowNativeAds(const NativeAdCallback& cb) {
    std::optional<AdsDisplayObj>& record = m_adMob->ADMOB_NATIVE_OBJ;
    if (!record) {
        AdsLog("SHOW NATIVE AD START NULL");
        if (cb) cb(false, nullptr);
        Tracking().sendTrackingAdsNativeNoFill();
        return;
    }
    AdsLog("SHOW NATIVE AD START {}", record->ToString());
    // Set before the show, which takes the callback out of the record and answers it inside the
    // call.
    record->ShowAdsCallback = cb;
    record->ShowAds();
    Tracking().sendTrackingAdsNative();
}

// Unlike the overload with a callback, this one leaves the AdMob record alone and has the hosting
// activity show the ad that it draws itself.
void AdsManager::ShowNativeAds() {
    AdMobAdapter::CallJavaFunc("ShowNativeAds");
}

void AdsManager::HideNativeAds() {
    AdMobAdapter::CallJavaFunc("HideNativeAds");
}

void AdsManager::LoadNativeAds() {
    AdMobAdapter::CallJavaFunc("LoadNativeAds");
}

void AdsManager::SaveTimeScale() {
    // A held game has a scale of 0, and saving that would make ReleaseGame restore a standstill.
    // If 1 was saved before the hold, a second request during it keeps the 1.
    if (!m_isHoldingGame) currentTimeScale = Time::Scale();
}

// Stops time and sound but keeps no copy of the old scale, so SaveTimeScale has to run before it.
void AdsManager::HoldGame() {
    m_isHoldingGame = true;
    Time::SetScale(0);
    Shared<Mixer>().SetPaused(true);
}

void AdsManager::ReleaseGame() {
    m_isHoldingGame = false;
    // Also runs for requests that never held the game. Those saved the scale just before, so
    // setting it again changes nothing.
    Time::SetScale(currentTimeScale);
    Shared<Mixer>().SetPaused(false);
}

Routine AdsManager::PauseGame(float sec, bool isNeedToReset) {
    AdsLog("PauseGame {}|{}", sec, LogText(isNeedToReset));
    HoldGame();
    // The wait has to be in real time, because HoldGame has just stopped the game's.
    co_await RealSeconds{sec};
    if (isNeedToReset) ReleaseGame();
    // Left standing, the game is its caller's to start again, and the next ad must save the scale that it then has.
    m_isHoldingGame = false;
}

// The action is a parameter by value, so the coroutine keeps its own copy until the wait is over.
// What the action itself refers to must live as long.
Routine AdsManager::WaitForSec(float sec, Action action) {
    co_await RealSeconds{sec};
    action();
}

// AdMobDisplayAd puts off its retry of a failed full-screen load with this, so a network without
// ads is not asked again at once.
Routine AdsManager::AfterReloadInterval(Action action) {
    co_await Seconds{AD_RELOAD_INTERVAL};
    action();
}
