#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "platform/analytics/Analytics.h"
#include "services/analytics/AppsFlyerRule.h"

using GAProgressionStatus = platform::GameAnalytics::ProgressionStatus;

/// The one door through which the game reports what happens. Each event goes out to the analytics services in their
/// own vocabularies; nobody waits, and nothing comes back.
class TrackingManager : public Singleton_Template<TrackingManager> {
public:
    enum class TRACKING_TYPE { FACEBOOK_CUSTOM, GAMEANALYTICS, FIREBASE, NORMAL };
    enum class LEVEL_DIFFICULTY { HARD, MEDIUM, EASY };
    enum class PASS_STATUS { PASS, FAIL };
    static constexpr const char* LEVEL_NUM_FORMAT = "000";

    struct TrackingEvent {
        TRACKING_TYPE trackingType;
        std::string eventName;
        std::string eventValue;
        /// The replay never runs it.
        engine::Action eventAction{};
    };

    // What the ad events say of the current ad. The ad manager writes these before it reports.
    std::string m_currentAdSdk;
    std::string m_currentAdPlacement;
    std::string m_currentAdItem;
    std::string m_currentAdLevel;

    const std::string& CurrentAdSdk() const { return m_currentAdSdk; }
    void SetCurrentAdSdk(std::string value) { m_currentAdSdk = std::move(value); }
    const std::string& CurrentAdPlacement() const { return m_currentAdPlacement; }
    void SetCurrentAdPlacement(std::string value) { m_currentAdPlacement = std::move(value); }
    const std::string& CurrentAdItem() const { return m_currentAdItem; }
    void SetCurrentAdItem(std::string value) { m_currentAdItem = std::move(value); }
    const std::string& CurrentAdLevel() const { return m_currentAdLevel; }
    void SetCurrentAdLevel(std::string value) { m_currentAdLevel = std::move(value); }

    /// Starts the services. Once, at start-up.
    void InitTracking();
    /// For the Firebase start-up, once that is available.
    void InitializeFirebase();

    /// These three reach GameAnalytics, Facebook and Firebase. A text value becomes part of the name.
    void sendTracking(const std::string& sTrackingName);
    void sendTracking(const std::string& sTrackingName, int iTrackingValue);
    void sendTracking(const std::string& sTrackingName, const std::string& sTrackingValue);
    /// Reaches Facebook and Firebase, and AppsFlyer by the rules of `APPSFLYER_TRACKING`.
    void sendTracking(const std::string& sTrackingName, const platform::EventParams& parameters);
    void sendTrackingFirebase(const std::string& sTrackingName);
    void sendTrackingGAProgression(GAProgressionStatus iProgressStatus, const std::string& sTrackingValue,
                                   std::optional<int> iTrackingValue = {});
    /// Holds a Firebase event back until that is available. One of another type holds up the queue.
    void AddScheduledTracking(TrackingEvent trackingEvent) { scheduledTracking.push_back(std::move(trackingEvent)); }

    void sendTrackingAdsInter();
    void sendTrackingAdsInterNoFill();
    void sendTrackingAdsRewardedShown();
    void sendTrackingAdsRewarded();
    void sendTrackingAdsRewardedNoFill();
    void sendTrackingAdsRewardedNoInternet();
    void sendTrackingAdsBanner();
    void sendTrackingAdsBannerNoFill();
    void sendTrackingAdsNative();
    void sendTrackingAdsNativeNoFill();
    void sendTrackingAdsNoFill(const std::string& itemID, const std::string& ads);
    void sendTrackingAdImpression(const std::string& sdkName, const std::string& medium, const std::string& source,
                                  const std::string& contentType, const std::string& content,
                                  const std::string& currency, const std::string& value);

    /// A level of -1 counts as 1.
    void sendTrackingCurrencyEarn(const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemId, int level, const std::string& where);
    void sendTrackingCurrencySpent(const std::string& currency, int amount, const std::string& itemType,
                                   const std::string& itemId, int level, const std::string& where);
    void sendTrackingLevelStart(int level);
    void sendTrackingLevelRetry(int level, int times);
    void sendTrackingLevelComplete(int level);
    /// No service is told of the stars.
    void sendTrackingLevelComplete(int level, int stars);
    void sendTrackingLevelComplete(int level, const std::string& contentId);
    void sendTrackingLevelFailed(int level);
    void sendTrackingLevelCompleteTime(int level, int seconds);
    void sendTrackingStageUp(int level, int stage);
    void sendTrackingCompleteTutorial(int tutorialId);
    void sendTrackingCampaign(int campaignID, int starNum);

    // No service is told of these.
    void sendAppsFlyer() {}
    void sendTrackingUnlock() {}
    void sendTrackingBonusUsed() {}
    void sendTrackingSessionTime() {}
    void sendTrackingMode() {}
    void SaveTracking() {}
    static int GetCurrentRaceTimes() { return 1; }

    /// Read from the remote configuration when first asked for, and kept.
    const std::vector<AF_TRACKING_OBJ>& APPSFLYER_TRACKING();

private:
    void FixedUpdate() override;
    void OnAppQuit() override;

    /// The standard events' number for `m_currentAdSdk`.
    int AdNetworkCode() const;
    platform::EventParams AdContext() const;
    void SendNoFill(const std::string& progression, const std::string& eventName, bool withPlacement);
    void SendAdView(const std::string& type);

    std::deque<TrackingEvent> scheduledTracking;
    std::optional<std::vector<AF_TRACKING_OBJ>> appsflyerTrackingList;
};
