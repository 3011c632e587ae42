#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "ads/AdsRecords.h"
#include "engine/core/ActionQueue.h"
#include "foundation/core/Singleton.h"

class AdMobAdapter;
class AdsTables;
class AppLovinAdapter;
class IronSourceAdapter;

/// The game's one gateway to advertising. It picks the network for each ad (IronSource first, then AppLovin MAX; AdMob
/// for native ads), holds time and sound while a full-screen ad is up, and turns each ending into one answer.
class AdsManager : public Singleton_Template<AdsManager> {
public:
    enum class AdError { SHOW_FAIL, NO_INTERNET, SKIP_AD, NO_FILL, NONE };
    using RewardCallback = std::function<void(bool rewarded, AdError error)>;
    using ResultCallback = std::function<void(bool success)>;

    /// The seconds that must lie before an interstitial that is not forced.
    static constexpr int AD_INTERSTITIAL_INTERVAL = 90;
    /// The seconds before a failed load is tried again.
    static constexpr float AD_RELOAD_INTERVAL = 3;
    static constexpr auto AD_BANNER_POSITION = AdsDisplayBannerPosition::BOTTOM;

    /// No network counts as having an ad. It begins as the setting of this name.
    bool isTestNoFill = false;
    /// Fires when a banner is asked for, so that a further network can load its own.
    engine::Event<> ReloadBanner;

    // No rule of the manager depends on these. The times are in seconds.
    static constexpr bool AD_SHOW_BANNER = true;
    static constexpr int AD_BANNER_ROTATION_SEC = 60;
    static constexpr int AD_INTERSTITIAL_INIT = 60;
    static constexpr int AD_INTERSTITIAL_RESUME_DELAY = 60;
    static constexpr int AD_INTERSTITIAL_TYPE = 2;
    static constexpr int AD_INTERSTITIAL_FREE = 0;
    static constexpr int AD_INTERSTITIAL_MIN_LEVEL = 0;
    bool isTestNative = false;
    bool m_IsShowingNativeAds = false;
    engine::Action skipRewardAdCallback;
    engine::DateTime m_iTimeShowThisBanner;
    engine::RoutineHandle m_iBannerCouroutine;

    AdsManager();
    ~AdsManager() override;

    /// Starts the networks. Once, at start-up.
    void InitAds();
    /// The rules are the constants above, so these two have nothing to load.
    void LoadConfigFromLocalProfile() {}
    void LoadConfigFromFirebase() {}

    /// `cb` is answered once, with true exactly when the reward was earned; inside this call when there is no network
    /// or no ad. A request made while a rewarded ad shows is never answered. The texts are context for analytics.
    void ShowRewardedAds(RewardCallback cb, const std::string& thisGameLevel = "0",
                         const std::string& thisAdItem = "default", const std::string& thisAdPlacement = "default");
    bool IsRewardAdAvailable() const;
    /// Asks for a load when no ad is ready.
    void PrepareRewardAds();
    bool HasShowRewardAdsThisTime() const { return m_showedRewardAdsThisTime; }

    /// Returns at once. `callback` may be empty; it is answered when the ad ends, is skipped or is not to be had.
    void ShowInterstitial(bool force, ResultCallback callback = {}, const std::string& thisGameLevel = "0",
                          const std::string& thisAdItem = "default", const std::string& thisAdPlacement = "default");
    /// Unforced, it needs a level that is a number and not negative, and the interval since the last ad.
    bool CanShowInter(bool force, const std::string& thisGameLevel) const;
    bool IsInterAdAvailable() const;
    void PrepareInterstitial();

    /// Does nothing, and does not answer, while a banner is up.
    void ShowBanner(const ResultCallback& callback = {});
    void HideBanner(bool instant = false);
    bool IsShowingBannerAds() const { return m_bIsShowingBannerAds; }
    /// Puts the banner up afresh after that much game time.
    engine::Routine ShowBannerCouroutine(float waitTime);

    /// Hands the waiting native ad, if there is one, to `cb` inside this call.
    void ShowNativeAds(const NativeAdCallback& cb);
    /// These three drive the native ad that the hosting activity draws by itself.
    void ShowNativeAds();
    void HideNativeAds();
    void LoadNativeAds();

    /// Holds time and sound for that many real seconds, or for good without `isNeedToReset`.
    engine::Routine PauseGame(float sec, bool isNeedToReset);
    /// In real seconds.
    static engine::Routine WaitForSec(float sec, engine::Action action);

    /// The one end of every full-screen ad: it lets the game go on and answers whichever requests are pending,
    /// whatever `isInter` says.
    void ShowVideoAdsDoneCallback(bool isSuccess, AdError error, bool isInter = false);

    IronSourceAdapter& IronSource() const { return *m_ironSource; }
    AppLovinAdapter& AppLovin() const { return *m_appLovin; }
    AdMobAdapter& AdMob() const { return *m_adMob; }

private:
    friend class AdMobAdapter;
    friend class AdMobDisplayAd;
    friend class AppLovinAdapter;
    friend class IronSourceAdapter;

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void Update() override;
    void FixedUpdate() override;

    void _showRewardedVideoAds(RewardCallback cb);
    void ShowBanner_Internal(const ResultCallback& callback);
    void ShowBannerAfresh();
    void ShowDebugLine(bool shown);
    bool IsAdAvailable(AdsType type) const;
    AdsDisplayObj* ChooseRecord(AdsType type) const;

    /// Does nothing while an ad holds the game, whose scale of 0 is not the one to come back to.
    void SaveTimeScale();
    void HoldGame();
    void ReleaseGame();
    /// Runs `action` after `AD_RELOAD_INTERVAL` of game time.
    engine::Routine AfterReloadInterval(engine::Action action);

    std::unique_ptr<AdsTables> m_tables;
    std::unique_ptr<IronSourceAdapter> m_ironSource;
    std::unique_ptr<AppLovinAdapter> m_appLovin;
    std::unique_ptr<AdMobAdapter> m_adMob;
    std::set<AdsNetwork> m_ActiveAdsNetwork{AdsNetwork::APPLOVIN, AdsNetwork::SPARE, AdsNetwork::IRONSRC,
                                            AdsNetwork::ADMOB};
    /// For the events that a network may send from another thread.
    engine::ActionQueue ExecuteOnMainThread;

    float currentTimeScale = 1;
    bool m_isHoldingGame = false;

    RewardCallback rewardAdsCallback;
    engine::Event<> ReloadRewardAds;
    bool m_bIsShowingRewardAds = false;
    /// The network has reported the reward of the ad that is showing.
    bool isFinishedRewardVideo = false;
    bool m_showedRewardAdsThisTime = false;
    bool isDisplayRewardIntersial = false;
    AdsRewardType m_thisRewardType = AdsRewardType::NONE;

    ResultCallback intersialCallback;
    engine::Event<> ReloadInter;
    engine::DateTime m_lastShowInter;
    /// The interstitial requests that showed nothing.
    int m_freePassInter = 0;

    AdsDisplayObj* m_currentBannerAds = nullptr;
    AdsDisplayObj* m_previousBannerAds = nullptr;
    bool m_bIsShowingBannerAds = false;
    bool m_bForceChangeBanner = false;

    /// Made when the log is first switched on.
    engine::Weak<engine::Object> m_debugLine;
};
