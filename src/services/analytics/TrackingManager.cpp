/*
 * Turns each thing the game reports into the calls the analytics services expect, with the name
 * and parameters each of them uses. Helpers at the top hold what several reports share, and the
 * public methods pick the wording. The ad reports read the current ad's fields, so these must be
 * set before the call. Events queued for Firebase wait in `scheduledTracking`, which `FixedUpdate`
 * drains. `InitTracking` empties that queue, so it has to run before anything is queued.
 */
#include "services/analytics/TrackingManager.h"

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "services/FBManager.h"
#include "services/RemoteConfigManager.h"
#include "services/analytics/AttributionTrackers.h"
#include "services/analytics/EventNames.h"
#include "services/analytics/FirebaseManager.h"

using namespace engine;
using namespace platform;
using GameAnalytics::AdAction;
using GameAnalytics::AdType;
using StandardEvents::AdStep;
using StandardEvents::ItemFlow;
using StandardEvents::LevelStep;

namespace {

constexpr int SESSION_TIMEOUT_MINUTES = 30;
/// Firebase's level events ask who played.
constexpr const char* CHARACTER = "main";
/// The level of the progression events that belong to none.
constexpr int NO_LEVEL = 1;

FBManager& ToFacebook() {
    return *FBManager::Instance();
}

FirebaseManager& ToFirebase() {
    return *FirebaseManager::Instance();
}

// Joins the level and the formatted text with nothing between them, so the text must bring its own
// "!". Level 3 with "!Level!Start" gives "3!Level!Start". The status is Start even for a completed
// or failed level; the outcome is told by the text.
template <class... Args>
void StartProgression(int level, fmt::format_string<Args...> format, Args&&... args) {
    GameAnalytics::Progression(GAProgressionStatus::Start,
                               std::to_string(level) + fmt::format(format, std::forward<Args>(args)...));
}

void SendCurrency(ItemFlow flow, const std::string& currency, int amount, const std::string& itemType,
                  const std::string& itemId, int level, const std::string& where) {
    const bool earned = flow == ItemFlow::Acquired;
    // Done before the details are built, so that the progression and the parameters carry the same
    // level. Only -1 is replaced; 0 goes out as it is.
    if (level == -1) level = NO_LEVEL;
    const EventParams details{{"currency", currency}, {"amount", amount}, {"itemType", itemType},
                              {"itemId", itemId},     {"level", level},   {"where", where}};
    // Earning 50 "coin" of type "reward" from "chest" on level 3 gives
    // "3!Source!reward!chest!coin!50". The order differs from that of the details: the currency
    // comes after the item.
    StartProgression(level, "!{}!{}!{}!{}!{}", earned ? "Source" : "Sink", itemType, itemId, currency, amount);
    ToFacebook().LogAppEvent(earned ? "Currency Earned" : "Currency Spent", details);
    if (earned) {
        // Firebase hears only the currency and the amount; the item, level and place stay with the
        // other services.
        ToFirebase().sendTrackingFirebaseCurrencyEarn(currency, static_cast<float>(amount));
    } else {
        ToFirebase().sendTrackingFirebaseCurrencySpent(currency, static_cast<float>(amount));
    }
    StandardEvents::Item(flow, details);
}

// Shared by a first start and a retry. The GameAnalytics progression is left to the caller, since
// its text is what tells the two apart.
void SendLevelStart(int level) {
    ToFacebook().LogAppEvent("Level Start", {{"level", level}});
    ToFirebase().sendTrackingFirebaseLevelStart(CHARACTER, level);
    StandardEvents::Level(LevelStep::Start, level);
}

// The parameters go to Facebook alone; the other services get just the level, whichever overload
// was called.
void SendLevelComplete(int level, const EventParams& facebookParameters) {
    StartProgression(level, "!Level!Complete");
    ToFacebook().LogAppEvent("fb_mobile_level_achieved", facebookParameters);
    ToFirebase().sendTrackingFirebaseLevelComplete(CHARACTER, level);
    StandardEvents::Level(LevelStep::Complete, level);
}

}  // namespace

void TrackingManager::InitTracking() {
    // Anything queued before this point is lost.
    scheduledTracking.clear();
    GameAnalytics::Initialize();
    // Goes straight to GameAnalytics, so it must follow the `Initialize` call.
    sendTrackingGAProgression(GAProgressionStatus::Start, "game");
    ToFacebook().Init();
    AppsFlyerTracking::Instance()->InitSDK();
    AdjustTracking::Instance()->InitSDK();
    KochavaTracking::Instance()->InitSDK();
    StandardEvents::Custom("package_name", {{"package_name", Device::ApplicationId()}});
}

// Sets up analytics only and sends nothing from the queue; `FixedUpdate` does that by itself once
// it sees Firebase available.
void TrackingManager::InitializeFirebase() {
    Log::Info("Enabling data collection.");
    FirebaseAnalytics::SetCollectionEnabled(true);
    Log::Info("Set user properties.");
    FirebaseAnalytics::SetUserProperty("store", "gplay");
    FirebaseAnalytics::SetSessionTimeout(SESSION_TIMEOUT_MINUTES);
}

// Sends at most one event per step, in the order they were queued, so three waiting events need
// three steps. Availability is checked here because `FirebaseManager` would drop the event, and it
// would then be popped unsent.
void TrackingManager::FixedUpdate() {
    if (scheduledTracking.empty()) return;
    const TrackingEvent& head = scheduledTracking.front();
    if (head.trackingType != TRACKING_TYPE::FIREBASE || !ToFirebase().IsAvailable()) return;
    ToFirebase().sendTrackingFirebase(head.eventName, head.eventValue);
    // Must come after the send, as `head` refers to the element that is removed here.
    scheduledTracking.pop_front();
}

void TrackingManager::OnAppQuit() {
    sendTrackingGAProgression(GAProgressionStatus::Complete, "Game End");
}

void TrackingManager::sendTracking(const std::string& sTrackingName) {
    GameAnalytics::Design(sTrackingName);
    ToFacebook().LogAppEvent(sTrackingName);
    sendTrackingFirebase(sTrackingName);
}

void TrackingManager::sendTracking(const std::string& sTrackingName, int iTrackingValue) {
    GameAnalytics::Design(sTrackingName, iTrackingValue);
    ToFacebook().LogAppEvent(sTrackingName, iTrackingValue);
    ToFirebase().sendTrackingFirebase(sTrackingName, iTrackingValue);
}

// "mode" with "hard" is counted as an event "mode_hard" with value 1, so each different text makes
// a new event name.
void TrackingManager::sendTracking(const std::string& sTrackingName, const std::string& sTrackingValue) {
    sendTracking(sTrackingName + "_" + sTrackingValue, 1);
}

void TrackingManager::sendTracking(const std::string& sTrackingName, const EventParams& parameters) {
    // Lowered once up front, so the services and the AppsFlyer rules all see the same spelling.
    const std::string name = ToLowerCase(sTrackingName);
    // The line is put together only when logging is on. An event "win" with level 3 ends in
    // "win|level|3|".
    if (Log::IsEnabled()) {
        std::string line = "TAVRO - sendTracking " + name + "|";
        for (const auto& [key, value] : parameters) line += fmt::format("{}|{}|", key, ToText(value));
        Log::Problem(line);
    }

    ToFacebook().LogAppEvent(name, parameters);
    ToFirebase().sendTrackingFirebase(name, parameters);
    // Every rule is tried, so one event can go to AppsFlyer several times under different names.
    for (const AF_TRACKING_OBJ& rule : APPSFLYER_TRACKING()) {
        // Inside the loop, so that an error in one rule is logged and the rules after it still
        // run.
        try {
            if (rule.Matches(name, parameters)) {
                AppsFlyerTracking::Instance()->sendTracking(rule.appsflyerEventName, parameters);
            }
        } catch (const Error& error) {
            Log::Info(fmt::format("TAVRO - ERROR ON TRACKING {}", error.what()));
        }
    }
}

// An optional keeps "not read yet" apart from "read, but no rules", so an empty list is not parsed
// again. What the configuration holds at the first call stays in force, and later changes to it
// are not picked up.
const std::vector<AF_TRACKING_OBJ>& TrackingManager::APPSFLYER_TRACKING() {
    if (!appsflyerTrackingList) {
        appsflyerTrackingList = AF_TRACKING_CONTAINER::Parse(
                                    RemoteConfigManager::Instance()->GetConfig(RemoteConfigManager::APPSFLYER_TRACKING))
                                    .data;
    }
    return *appsflyerTrackingList;
}

void TrackingManager::sendTrackingFirebase(const std::string& sTrackingName) {
    ToFirebase().sendTrackingFirebase(sTrackingName);
}

// Passes the text on unchanged, without the level that `StartProgression` puts in front.
void TrackingManager::sendTrackingGAProgression(GAProgressionStatus iProgressStatus, const std::string& sTrackingValue,
                                                std::optional<int> iTrackingValue) {
    GameAnalytics::Progression(iProgressStatus, sTrackingValue, iTrackingValue);
}

// The name must match exactly, case included: "admob" gives 6, while "AdMob" or an empty name
// gives 78.
int TrackingManager::AdNetworkCode() const {
    constexpr int OTHER_NETWORK = 78;
    constexpr std::pair<std::string_view, int> CODES[] = {
        {"ironsrc", 44}, {"admob", 6}, {"facebook", 27}, {"applovin", 13}};
    for (const auto& [name, code] : CODES) {
        if (name == m_currentAdSdk) return code;
    }
    return OTHER_NETWORK;
}

// The placement must stay last, because `SendNoFill` removes it by popping the back.
EventParams TrackingManager::AdContext() const {
    return {{"ad_sdk", m_currentAdSdk}, {"placement", m_currentAdPlacement}};
}

void TrackingManager::SendAdView(const std::string& type) {
    AppsFlyerTracking::Instance()->trackAdView(type);
}

// Facebook gets ad_sdk, placement, level, and Firebase gets level, ad_sdk, placement. Without the
// placement these are ad_sdk, level and level, ad_sdk. The level here is the current ad's text,
// while the progression uses `NO_LEVEL`.
void TrackingManager::SendNoFill(const std::string& progression, const std::string& eventName, bool withPlacement) {
    StartProgression(NO_LEVEL, "{}", progression);
    EventParams parameters = AdContext();
    if (!withPlacement) parameters.pop_back();
    parameters.emplace_back("level", m_currentAdLevel);
    // Has to be sent before the rotation below, which reorders the same list in place.
    ToFacebook().LogAppEvent(eventName, parameters);
    // Firebase gets the level first.
    std::rotate(parameters.begin(), parameters.end() - 1, parameters.end());
    ToFirebase().sendTrackingFirebase(eventName, parameters);
}

// An interstitial is reported once, so its standard event is Complete straight away, with no Start
// before it.
void TrackingManager::sendTrackingAdsInter() {
    GameAnalytics::Ad(AdAction::Show, AdType::Interstitial, m_currentAdSdk, m_currentAdPlacement);
    ToFacebook().LogAppEvent("ad_shown_interstitial", AdContext());
    ToFirebase().sendTrackingFirebaseInter(m_currentAdSdk, m_currentAdPlacement);
    SendAdView("interstitial");
    StandardEvents::Ad(AdStep::Complete, /*rewarded=*/false, AdNetworkCode(), m_currentAdPlacement);
}

// Opens the pair that `sendTrackingAdsRewarded` closes: the standard event is Start here and
// Complete there. The ad item is told to Firebase only.
void TrackingManager::sendTrackingAdsRewardedShown() {
    GameAnalytics::Ad(AdAction::Show, AdType::RewardedVideo, m_currentAdSdk, m_currentAdPlacement);
    ToFacebook().LogAppEvent("rewarded_shown", AdContext());
    ToFirebase().sendTrackingFirebaseRewardedShown(m_currentAdSdk, m_currentAdPlacement, m_currentAdItem);
    SendAdView("rewarded");
    StandardEvents::Ad(AdStep::Start, /*rewarded=*/true, AdNetworkCode(), m_currentAdPlacement);
}

// No ad view is sent here. It goes out when the video is shown, so a video that is shown and then
// rewarded counts as one view.
void TrackingManager::sendTrackingAdsRewarded() {
    GameAnalytics::Ad(AdAction::RewardReceived, AdType::RewardedVideo, m_currentAdSdk, m_currentAdPlacement);
    ToFacebook().LogAppEvent("rewarded_reward", AdContext());
    ToFirebase().sendTrackingFirebaseRewarded(m_currentAdSdk, m_currentAdPlacement, m_currentAdItem);
    StandardEvents::Ad(AdStep::Complete, /*rewarded=*/true, AdNetworkCode(), m_currentAdPlacement);
}

void TrackingManager::sendTrackingAdsInterNoFill() {
    SendNoFill("No_Ads!Inter", "interstitial_no_fill", /*withPlacement=*/true);
}

void TrackingManager::sendTrackingAdsRewardedNoFill() {
    SendNoFill("No_Ads!Reward", "rewarded_no_fill", /*withPlacement=*/true);
}

void TrackingManager::sendTrackingAdsBannerNoFill() {
    SendNoFill("No_Ads!Banner", "banner_no_fill", /*withPlacement=*/false);
}

void TrackingManager::sendTrackingAdsNativeNoFill() {
    SendNoFill("No_Ads!Native", "native_no_fill", /*withPlacement=*/false);
}

// Item "shop" with ads "video" gives the progression "1!No_Ads!shop_video". The item is in that
// text alone; Facebook and Firebase get a fixed event name without it.
void TrackingManager::sendTrackingAdsNoFill(const std::string& itemID, const std::string& ads) {
    SendNoFill("!No_Ads!" + itemID + "_" + ads, "ads_no_fill", /*withPlacement=*/false);
}

void TrackingManager::sendTrackingAdsRewardedNoInternet() {
    sendTracking("rewarded_no_internet", 1);
}

// The plain event carries no ad network or placement, so the fields of the current ad play no
// part.
void TrackingManager::sendTrackingAdsBanner() {
    sendTracking("banner_shown", 1);
    SendAdView("banner");
}

void TrackingManager::sendTrackingAdsNative() {
    sendTracking("native_shown", 1);
    SendAdView("native");
}

// The parameters are seven strings in a row, so a swapped pair still compiles. `sdkName` goes to
// Firebase only and is left out of the progression.
void TrackingManager::sendTrackingAdImpression(const std::string& sdkName, const std::string& medium,
                                               const std::string& source, const std::string& contentType,
                                               const std::string& content, const std::string& currency,
                                               const std::string& value) {
    StartProgression(NO_LEVEL, "!Ads!{}!{}!{}!{}!{}!{}", medium, source, contentType, content, currency, value);
    ToFirebase().sendTrackingAdImpression(sdkName, medium, source, contentType, content, currency, value);
}

void TrackingManager::sendTrackingCurrencyEarn(const std::string& currency, int amount, const std::string& itemType,
                                               const std::string& itemId, int level, const std::string& where) {
    SendCurrency(ItemFlow::Acquired, currency, amount, itemType, itemId, level, where);
}

void TrackingManager::sendTrackingCurrencySpent(const std::string& currency, int amount, const std::string& itemType,
                                                const std::string& itemId, int level, const std::string& where) {
    SendCurrency(ItemFlow::Spent, currency, amount, itemType, itemId, level, where);
}

void TrackingManager::sendTrackingLevelStart(int level) {
    StartProgression(level, "!Level!Start");
    SendLevelStart(level);
}

// A second try at level 5 gives "5!Level!Attempt!2". To the other services a retry looks the same
// as a first start.
void TrackingManager::sendTrackingLevelRetry(int level, int times) {
    StartProgression(level, "!Level!Attempt!{}", times);
    SendLevelStart(level);
}

void TrackingManager::sendTrackingLevelComplete(int level) {
    SendLevelComplete(level, {{"fb_level", level}});
}

void TrackingManager::sendTrackingLevelComplete(int level, int /*stars*/) {
    sendTrackingLevelComplete(level);
}

// The content id reaches Facebook only.
void TrackingManager::sendTrackingLevelComplete(int level, const std::string& contentId) {
    SendLevelComplete(level, {{"fb_level", level}, {"fb_content_id", contentId}});
}

void TrackingManager::sendTrackingLevelFailed(int level) {
    StartProgression(level, "!Level!Fail");
    ToFacebook().LogAppEvent("Level Fail", {{"level", level}});
    ToFirebase().sendTrackingFirebaseLevelFail(CHARACTER, level);
    StandardEvents::Level(LevelStep::Fail, level);
}

// The level is part of the name and the time is the value: level 7 in 95 seconds is
// "level_completed_7_time" with 95.
void TrackingManager::sendTrackingLevelCompleteTime(int level, int seconds) {
    sendTracking(fmt::format("level_completed_{}_time", level), seconds);
}

// Stage 3 of level 2 is "stage_achieved_2_3", counted with value 1.
void TrackingManager::sendTrackingStageUp(int level, int stage) {
    sendTracking(fmt::format("stage_achieved_{}_{}", level, stage), 1);
}

// Tutorial 4 gives "1!Tutorial!4". Firebase has no tutorial event here: it gets the id as the
// value of a level's end.
void TrackingManager::sendTrackingCompleteTutorial(int tutorialId) {
    StartProgression(NO_LEVEL, "!Tutorial!{}", tutorialId);
    ToFacebook().LogAppEvent("Tutorial", {{"tutorialID", tutorialId}});
    ToFirebase().sendTrackingFisebaseValue(CHARACTER, tutorialId);
}

// Campaign 12 with 3 stars gives "1!Campaign!Quest_12!3". Firebase is told the campaign but not
// the stars.
void TrackingManager::sendTrackingCampaign(int campaignID, int starNum) {
    StartProgression(NO_LEVEL, "!Campaign!Quest_{}!{}", campaignID, starNum);
    ToFacebook().LogAppEvent("Campaign", {{"campaignID", campaignID}, {"starNum", starNum}});
    ToFirebase().sendTrackingFisebaseValue(CHARACTER, campaignID);
}
