/*
 * Checks what the analytics services are sent, how remote configuration is kept between launches
 * and what reaches the log. Most tests swap the services for recorders, start Firebase and
 * tracking, and compare the recorded lines with the expected text. Take empties the record, so
 * each comparison covers only what was sent since the last one. The logging tests capture the
 * error stream instead and switch the global log off again at the end, so that later tests do not
 * inherit it.
 */
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/SaveFiles.h"
#include "platform/Device.h"
#include "services/RemoteConfigManager.h"
#include "services/analytics/AttributionTrackers.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/TrackingManager.h"
#include "support/GameTest.h"
#include "support/RecordedEvents.h"

namespace {

using namespace engine;
using namespace testing;

// Begin can be called repeatedly within a test. Values fetched by one call are still there after
// the next, which the configuration tests depend on.
class AnalyticsTest : public GameTest {
protected:
    /// Launches with that text as the remote configuration, or with none, and lets the services start.
    void Begin(const std::string& remoteConfig = "") {
        const std::filesystem::path file = SaveFiles::Folder() / "remote.json";
        std::filesystem::create_directories(file.parent_path());
        // The file is written even for an empty text, and it replaces the one from an earlier
        // call, so no old configuration is read again.
        std::ofstream(file) << remoteConfig;
        options.settings = {"remoteConfigFile=" + file.string()};
        Restart();
        // The recorders have to be in place before the services start. The ten frames let the
        // delayed part of the start finish, and the final Take drops the events of the start
        // itself.
        events = &RecordedEvents::Install();
        FirebaseManager::Instance()->InitializeFirebase();
        tracking().InitTracking();
        Frames(10);
        events->Take();
    }

    static TrackingManager& tracking() { return *TrackingManager::Instance(); }
    static std::string Config(const char* key) { return RemoteConfigManager::Instance()->GetConfig(key); }

    RecordedEvents* events = nullptr;
};

// Uses no Begin, because the events must be sent before any frame has run. GameAnalytics receives
// them at once and Facebook later, in order. Firebase gets only the event that was explicitly
// scheduled.
TEST_F(AnalyticsTest, EarlyEventsWaitForFacebookAndAreLostToFirebaseUnlessScheduled) {
    events = &RecordedEvents::Install();
    FirebaseManager::Instance()->InitializeFirebase();
    tracking().InitTracking();
    events->Take();
    tracking().sendTracking("Start Round");
    tracking().sendTracking("Complete Round", 0);
    tracking().AddScheduledTracking({TrackingManager::TRACKING_TYPE::FIREBASE, "Held Back", "yes"});
    EXPECT_THAT(events->Take(), ElementsAre("GameAnalytics Start Round", "GameAnalytics Complete Round value=0"));

    Frames(10);
    auto late = events->Take();
    EXPECT_THAT(late, Contains("Firebase held_back value=yes"));
    // Firebase names are in small letters with underscores, so a late round event would contain
    // this text. Facebook's own lines have a space there and do not match.
    EXPECT_THAT(late, Not(Contains(HasSubstr("_round"))));
    // Leaves the Facebook lines alone, so that their order can be checked: the activation comes
    // first, then the start of the game, then the events that waited.
    std::erase_if(late, [](const std::string& line) { return !line.starts_with("Facebook"); });
    EXPECT_THAT(late, ElementsAre("Facebook activate", "Facebook Start Game", "Facebook Start Round",
                                  "Facebook Complete Round valueToSum=0"));
    app->Quit();
    EXPECT_THAT(events->Take(), UnorderedElementsAre("GameAnalytics Game End status=Complete", "Facebook End Game"));
}

TEST_F(AnalyticsTest, AdEventsReachEachServiceInItsOwnWords) {
    Begin();
    // The ad calls take no arguments and read these fields instead, so they must be set
    // beforehand. Each service picks its own subset: the item, for example, appears only in the
    // Firebase line.
    tracking().m_currentAdSdk = "IRONSRC";
    tracking().m_currentAdPlacement = "shop";
    tracking().m_currentAdItem = "gold";
    tracking().m_currentAdLevel = "3";
    tracking().sendTrackingAdsRewardedShown();
    EXPECT_THAT(events->Take(), ElementsAre("GameAnalytics Show type=RewardedVideo sdk=IRONSRC placement=shop",
                                            "Facebook rewarded_shown ad_sdk=IRONSRC placement=shop",
                                            "Firebase rewarded_shown ad_sdk=IRONSRC placement=shop ad_item=gold",
                                            "AppsFlyer af_ad_view af_adrev_ad_type=rewarded",
                                            "StandardEvents ad_start rewarded=1 network=78 placement=shop"));
    // Only the SDK name changes. Placement and level keep their values from above and therefore
    // appear again in the next events.
    tracking().m_currentAdSdk = "ironsrc";
    tracking().sendTrackingAdsInterNoFill();
    EXPECT_THAT(events->Take(),
                ElementsAre("GameAnalytics 1No_Ads!Inter status=Start",
                            "Facebook interstitial_no_fill ad_sdk=ironsrc placement=shop level=3",
                            "Firebase interstitial_no_fill level=3 ad_sdk=ironsrc placement=shop session_id=" +
                                platform::Device::UniqueId()));
    tracking().sendTrackingAdsInter();
    EXPECT_THAT(events->Take(), Contains("StandardEvents ad_complete rewarded=0 network=44 placement=shop"));
}

TEST_F(AnalyticsTest, FetchedValuesStayInForceUntilTheNextSuccessfulFetch) {
    Begin();
    // No configuration was given, so this is the built-in default.
    EXPECT_EQ(Config("free_inter_time"), "60");
    Begin(R"({"free_inter_time": 45, "force_update": "true"})");
    // The number 45 is returned as text. The third key was not fetched and keeps its default of 2,
    // which gives the joined text.
    EXPECT_EQ(Config("free_inter_time") + Config("force_update") + Config("free_inter_type"), "45true2");
    // A text that cannot be parsed counts as a failed fetch and must leave the 45 in place.
    Begin("not JSON");
    EXPECT_EQ(Config("free_inter_time"), "45");
    // The two values in force are handed over as defaults, so a fetch that lacks them keeps them.
    Begin("{}");
    EXPECT_EQ(Config("free_inter_time") + Config("force_update"), "60true");
}

TEST_F(AnalyticsTest, AnOutdatedVersionIsLoggedAfterEveryLaterFetch) {
    // Appending .1 to the running version makes the announced one newer, whatever the current
    // version is. Only the first configuration says so; the other three rely on the values kept
    // from it.
    const std::string outdated =
        R"({"force_update": "true", "latest_version": ")" + platform::Device::Version() + R"(.1"})";
    Log::SetEnabled(true);
    for (const std::string& config :
         {outdated, std::string("{}"), std::string(R"({"free_inter_time": 45})"), std::string("not JSON")}) {
        SCOPED_TRACE(config);
        internal::CaptureStderr();
        Begin(config);
        const std::string log = internal::GetCapturedStderr();
        EXPECT_EQ(Config("force_update"), "true");
        // Exactly one failure per start is expected: none would mean the kept values were not
        // checked, two that the check ran twice.
        size_t failures = 0;
        for (size_t at = log.find("TAVRO - ValidateForceUpdate FAILED"); at != std::string::npos;
             at = log.find("TAVRO - ValidateForceUpdate FAILED", at + 1)) {
            ++failures;
        }
        EXPECT_EQ(failures, 1);
    }
    Log::SetEnabled(false);
}

TEST_F(AnalyticsTest, AFailingRemoteRuleDoesNotStopTheOthers) {
    std::string rules;
    for (const char* rule :
         {R"("paramName":"mode","comparisonMethod":">","paramValue":"1","appsflyerEventName":"a")",
          R"("paramName":"n","comparisonMethod":">=","paramValue":"5","appsflyerEventName":"b")",
          R"("paramName":"n","comparisonMethod":"<","paramValue":"5","appsflyerEventName":"c")",
          R"("paramName":"mode","comparisonMethod":"=","paramValue":"x_y","appsflyerEventName":"d")"}) {
        // Each rule ends in a comma, and the 7 after the last one closes the list. The JSON stays
        // valid, but its final entry is no rule at all.
        rules += std::string(R"({"eventName":"level_up",)") + rule + "},";
    }
    Begin(R"({"af_tracking": {"data": [)" + rules + "7]}}");
    // The first rule asks whether the text X Y is greater than 1, which cannot be answered as
    // numbers, and must not stop the rest. With n at 5, rule b holds and c does not. Rule d
    // matches because X Y and x_y are treated as equal.
    tracking().sendTracking("Level Up", platform::EventParams{{"n", 5}, {"mode", "X Y"}});
    EXPECT_THAT(events->Take(), ElementsAre("Facebook level up n=5 mode=X Y", StartsWith("Firebase level_up n=5"),
                                            "AppsFlyer b n=5 mode=X Y", "AppsFlyer d n=5 mode=X Y"));
}

TEST_F(AnalyticsTest, WithTheLogOnNeitherKeyNorTokenIsWritten) {
    // The log is switched on through the settings, so the whole start is captured, including the
    // lines written while the key is in use.
    options.settings = {"isShowLog=true", "AF_KEY=secret-key"};
    testing::internal::CaptureStderr();
    Launch();
    driver.Wait(10);
    platform::Sdk<platform::Firebase>().onToken.Invoke("secret-token");
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetEnabled(false);
    // The line must be present with nothing after the colon. This proves that the token did arrive
    // and was left out, not that the handler never ran. The first fragment below covers both the
    // key and the token set here.
    EXPECT_THAT(log, HasSubstr("Received Registration Token: \n"));
    for (const char* secret : {"secret-", "e47b9a05", "qZ7mWb2Rk"}) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(AnalyticsTest, TheLogSwitchHoldsFromTheFirstLineOfTheStartUp) {
    // Both settings are tried, since missing lines prove nothing unless the same lines appear with
    // the switch on. They come from the early start, so the setting has to be applied before them.
    for (const bool isShowLog : {true, false}) {
        SCOPED_TRACE(isShowLog);
        options.settings = {fmt::format("isShowLog={}", isShowLog)};
        testing::internal::CaptureStderr();
        Launch();
        driver.Wait(5);
        const std::string log = testing::internal::GetCapturedStderr();
        Log::SetEnabled(false);
        for (const char* line : {"TAVRO - InitializeFirebase\n", "TAVRO - FIREBASE INIT\n"}) {
            EXPECT_EQ(log.find(line) != std::string::npos, isShowLog) << line;
        }
    }
}

TEST_F(AnalyticsTest, AttributionDataIsLoggedWhateverItHolds) {
    AppsFlyerTracking& appsFlyer = *AppsFlyerTracking::Instance();
    Log::SetEnabled(true);
    internal::CaptureStderr();
    appsFlyer.onConversionDataSuccess(R"({"af_status":"Organic"})");
    // A parser that calls itself for each bracket could run out of stack on 100,000 of them. The
    // text must reach the log although it is not valid JSON.
    appsFlyer.onAppOpenAttribution(std::string(100'000, '[') + "not JSON");
    appsFlyer.onConversionDataFail("offline");
    const std::string log = internal::GetCapturedStderr();
    Log::SetEnabled(false);
    EXPECT_THAT(log, AllOf(HasSubstr(R"(onConversionDataSuccess {"af_status":"Organic"})"),
                           HasSubstr("onAppOpenAttribution [[["), HasSubstr("onConversionDataFail offline")));
}

TEST_F(AnalyticsTest, AnUnavailableFirebaseGetsNothing) {
    // Answers the dependency check at once with a refusal. Any later attempt to subscribe or to
    // ask for permission fails the test.
    struct Updating : platform::Firebase {
        void CheckDependencies(std::function<void(DependencyStatus)> done) override {
            done(DependencyStatus::UnavailableUpdating);
        }
        void Subscribe(const std::string& /*topic*/, platform::TaskCallback /*done*/) override { ADD_FAILURE(); }
        void RequestPermission(platform::TaskCallback /*done*/) override { ADD_FAILURE(); }
    };
    // Installed before InitializeFirebase, which asks it for its status. The event sent afterwards
    // must be dropped and not merely delayed, as five frames have already passed.
    platform::InstallSdk<platform::Firebase, Updating>();
    events = &RecordedEvents::Install();
    FirebaseManager::Instance()->InitializeFirebase();
    Frames(5);
    tracking().sendTrackingFirebase("lost");
    EXPECT_THAT(events->Take(), IsEmpty());
}

}  // namespace
