/*
 * Tests the ad manager against scripted networks that record requests and stay silent until a test
 * raises their events. Begin restarts the game, installs the scripts and starts the manager; a
 * test then asks for ads, invokes network events by hand and compares the answers, the recorded
 * calls and whether the game is held. Later tests cover the native panel, AdMob's own formats and
 * the tables that rank networks. Waits run on while the game's time scale is 0, which lets tests
 * tell game time from real time.
 */
#include "ads/AdsManager.h"

#include <thread>

#include "ads/AdMobAdapter.h"
#include "ads/AdsAdmobNative.h"
#include "ads/AdsTables.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/EnumName.h"
#include "platform/ads/AppLovinMax.h"
#include "platform/ads/HostActivity.h"
#include "platform/ads/IronSource.h"
#include "platform/ads/NativeAd.h"
#include "support/GameTest.h"
#include "support/RecordedEvents.h"

namespace {

using namespace engine;
using namespace platform;
using namespace testing;
using Lines = std::vector<std::string>;

/// The scripted networks note each request and send no event by themselves.
struct Script {
    Lines calls;
    bool ready = false;

    // Hands over the calls and leaves the list empty, so each expectation sees just what came
    // since the last one.
    Lines Take() { return std::exchange(calls, {}); }
};

// One ready flag serves interstitials and rewarded videos alike. Init is not recorded.
struct ScriptedIronSource : IronSource, Script {
    void Init(const std::string& /*key*/, const std::vector<AdUnit>& /*units*/) override {}
    void LoadInterstitial() override { calls.emplace_back("load interstitial"); }
    bool IsInterstitialReady() const override { return ready; }
    void ShowInterstitial() override { calls.emplace_back("show interstitial"); }
    bool IsRewardedVideoAvailable() const override { return ready; }
    void ShowRewardedVideo() override { calls.emplace_back("show rewarded"); }
    void LoadBanner(BannerSize /*size*/, int /*position*/) override { calls.emplace_back("load banner"); }
    void DisplayBanner() override { calls.emplace_back("show banner"); }
    void HideBanner() override { calls.emplace_back("hide banner"); }
};

// Loads and shows are noted with their unit, so a test can tell which one was asked for. Creating
// a banner leaves no note.
struct ScriptedMax : AppLovinMax, Script {
    void Initialize(const std::string& /*key*/) override {}
    void Load(Format /*format*/, const std::string& unit) override { calls.push_back("load " + unit); }
    bool IsReady(Format /*format*/, const std::string& /*unit*/) const override { return ready; }
    void Show(Format /*format*/, const std::string& unit) override { calls.push_back("show " + unit); }
    void CreateBanner(const std::string& /*unit*/, int /*position*/, Color /*background*/) override {}
    void SetBannerShown(const std::string& /*unit*/, bool shown) override {
        calls.emplace_back(shown ? "show banner" : "hide banner");
    }
};

// Keeps the callbacks of the latest request, so that a test can answer it later. They are empty
// until a request is made, and calling an empty std::function throws.
struct ScriptedAdMob : AdMob, Script {
    std::function<void(std::shared_ptr<NativeAd>)> loaded;
    std::function<void(const std::string&)> failed;
    std::function<void(Signal)> signal;

    void Initialize() override { calls.emplace_back("start"); }
    void LoadNativeAd(const std::string& /*unit*/, decltype(loaded) onLoaded, decltype(failed) onFailed) override {
        calls.emplace_back("load native");
        loaded = onLoaded;
        failed = onFailed;
    }
    std::unique_ptr<Ad> LoadAd(Format /*format*/, const std::string& unit, int /*position*/,
                               decltype(signal) listener) override {
        calls.push_back("load " + unit);
        signal = listener;
        // No ad object is handed back, so the tests work through the signals alone.
        return nullptr;
    }
};

struct ScriptedActivity : HostActivity, Script {
    void Post(const std::string& method, const Lines& arguments) override {
        // The method and its arguments go into one flat list: a call with one argument adds two
        // entries.
        calls.push_back(method);
        calls.insert(calls.end(), arguments.begin(), arguments.end());
    }
};

struct TestAd : NativeAd {
    int destroyed = 0;

    // The headline's view is refused, yet the panel test expects its text to be there: a failed
    // registration must not blank it.
    bool RegisterView(View view, Object& /*object*/) override { return view != View::Headline; }
    void Destroy() override { ++destroyed; }
};

// Differs from 1, so that a test notices when an ad's end sets the scale to 1 instead of bringing
// back the earlier one.
constexpr float GAME_SCALE = 0.5F;

class AdsManagerTest : public GameTest {
protected:
    // The scripts go in before InitAds, so that it meets them. Max reports its start by hand, and
    // the calls that this causes are dropped. The scale comes last, so that the restart cannot
    // undo it.
    void Begin(Lines settings = {}) {
        options.settings = std::move(settings);
        Restart();
        AddGameComponents();
        iron = &InstallSdk<IronSource, ScriptedIronSource>();
        max = &InstallSdk<AppLovinMax, ScriptedMax>();
        adMob = &InstallSdk<AdMob, ScriptedAdMob>();
        activity = &InstallSdk<HostActivity, ScriptedActivity>();
        events = &RecordedEvents::Install();
        ads().InitAds();
        max->onInitialized.Invoke();
        max->Take();
        Time::SetScale(GAME_SCALE);
    }

    static AdsManager& ads() { return *AdsManager::Instance(); }
    // Both time and sound must stop; a test that expects IsPlaying also fails if just one of them
    // comes back.
    static bool IsHeld() { return Time::Scale() == 0 && Shared<Mixer>().IsPaused(); }
    static bool IsPlaying() { return Time::Scale() == GAME_SCALE && !Shared<Mixer>().IsPaused(); }

    void AskForReward() {
        ads().ShowRewardedAds([this](bool rewarded, AdsManager::AdError error) {
            // Gives texts such as "paid NONE" or "unpaid SHOW_FAIL", so one comparison covers both
            // the result and the error.
            answers.push_back((rewarded ? "paid " : "unpaid ") + std::string(EnumName(error)));
        });
    }

    void AskForInterstitial(bool force, const std::string& level = "0") {
        ads().ShowInterstitial(
            force, [this](bool success) { answers.emplace_back(success ? "over" : "failed"); }, level);
    }

    ScriptedIronSource* iron = nullptr;
    ScriptedMax* max = nullptr;
    ScriptedAdMob* adMob = nullptr;
    ScriptedActivity* activity = nullptr;
    RecordedEvents* events = nullptr;
    // Begin does not clear it, so the answers of several rounds in one test add up.
    Lines answers;
};

TEST_F(AdsManagerTest, EveryEndOfARewardedAdAnswersOnceAndLetsTheGameGoOn) {
    Begin();
    iron->ready = true;
    auto& video = iron->rewardedVideo;
    // The three rounds are reward then close, close alone, and a failed show. They answer "paid
    // NONE", "unpaid NONE" and "unpaid SHOW_FAIL".
    const std::vector<std::vector<Event<>*>> endings{
        {&video.rewarded, &video.closed}, {&video.closed}, {&video.showFailed}};
    for (const auto& ending : endings) {
        AskForReward();
        EXPECT_TRUE(IsHeld());
        for (const Event<>* event : ending) event->Invoke();
        EXPECT_TRUE(IsPlaying());
    }
    // A stray close after the last round must add no fourth answer.
    video.closed.Invoke();
    EXPECT_THAT(answers, ElementsAre("paid NONE", "unpaid NONE", "unpaid SHOW_FAIL"));
    EXPECT_THAT(events->Take(), Contains(StartsWith("GameAnalytics RewardReceived")).Times(1));
}

TEST_F(AdsManagerTest, WithoutANetworkOrAnAdTheAnswerComesAtOnce) {
    Begin();
    // No script is ready yet, which gives the first answer, NO_FILL.
    AskForReward();
    for (const char* setting : {"offline=true", "isTestNoFill=true", "developmentBuild=true"}) {
        Begin({setting});
        // An ad is on offer in each round, so it is the setting that keeps it from being shown.
        // The development build even pays without one.
        iron->ready = true;
        AskForReward();
        EXPECT_TRUE(IsPlaying());
        EXPECT_THAT(iron->Take(), IsEmpty());
    }
    EXPECT_THAT(answers, ElementsAre("unpaid NO_FILL", "unpaid NO_INTERNET", "unpaid NO_FILL", "paid NONE"));
}

TEST_F(AdsManagerTest, RequestsDuringAnAdDoNotLeaveTheGameFrozen) {
    Begin();
    iron->ready = true;
    AskForReward();
    AskForReward();
    AskForInterstitial(true);
    // The second reward request leads to no second show, and just one paid answer follows. The
    // interstitial is shown although the video has not closed.
    EXPECT_THAT(iron->Take(), ElementsAre("show rewarded", "show interstitial"));
    iron->rewardedVideo.rewarded.Invoke();
    iron->rewardedVideo.closed.Invoke();
    // The interstitial never gets an event of its own, yet it is answered and the game runs on.
    EXPECT_THAT(answers, ElementsAre("paid NONE", "over"));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(AdsManagerTest, AnAnswerThatAsksForAnotherAdIsNotGivenTwice) {
    Begin();
    iron->ready = true;
    int payments = 0;
    ads().ShowRewardedAds([&](bool /*rewarded*/, AdsManager::AdError /*error*/) {
        // Asks from within the answer, the moment at which a callback that is still stored could
        // be called again. The count limits this to the first call, so a repeat would show as 2
        // rather than recurse.
        if (++payments == 1) ads().ShowInterstitial(true);
    });
    // With no ad ready, the nested request cannot start a second show.
    iron->ready = false;
    iron->rewardedVideo.rewarded.Invoke();
    iron->rewardedVideo.closed.Invoke();
    EXPECT_EQ(payments, 1);
}

TEST_F(AdsManagerTest, UnforcedInterstitialsKeepNinetySecondsApart) {
    Begin();
    iron->ready = true;
    // At 89 seconds the gap is too short. At 91 it is long enough, but level "-1" is still turned
    // down. Both requests answer "over" without a show.
    Wait(89);
    AskForInterstitial(false);
    Wait(2);
    AskForInterstitial(false, "-1");
    EXPECT_THAT(answers, ElementsAre("over", "over"));
    EXPECT_THAT(iron->Take(), Not(Contains("show interstitial")));

    AskForInterstitial(false);
    EXPECT_TRUE(IsHeld());
    // The gap counts from the close: 91 seconds pass while the ad is open, and a new one is still
    // refused right after it.
    Wait(91);
    iron->interstitial.closed.Invoke();
    EXPECT_FALSE(ads().CanShowInter(false, "0"));
}

TEST_F(AdsManagerTest, InterstitialsLoadOneAtATimeAndRetriesWaitForGameTime) {
    Begin();
    AskForInterstitial(true);
    Wait(3.1F);
    EXPECT_THAT(answers, ElementsAre("failed"));
    // One load in all since the scripts were installed, although the request had to wait and fail.
    EXPECT_THAT(iron->Take(), ElementsAre("load interstitial"));

    Time::SetScale(0);
    // All three formats fail while time stands still, and ten seconds of waiting bring no retry.
    iron->interstitial.loadFailed.Invoke();
    iron->banner.loadFailed.Invoke();
    max->rewarded.loadFailed.Invoke(204);
    Wait(10);
    EXPECT_TRUE(iron->calls.empty() && max->calls.empty());
    Time::SetScale(1);
    // Once time runs, the banner and the Max video are asked for again within 3.1 seconds. The
    // interstitial takes longer and follows by 6.2.
    Wait(3.1F);
    EXPECT_THAT(iron->Take(), ElementsAre("load banner"));
    EXPECT_THAT(max->Take(), ElementsAre("load b95e0f12d7e4c108"));
    Wait(3.1F);
    EXPECT_THAT(iron->Take(), ElementsAre("load interstitial"));
}

TEST_F(AdsManagerTest, TheSecondNetworkServesWhenTheFirstHasNoAdAndReloadsAfterEachShow) {
    Begin();
    max->ready = true;
    AskForReward();
    // A failed show answers at once and leads to a reload, so the next request can be served.
    max->rewarded.displayFailed.Invoke(-1);
    AskForReward();
    // Here the game is held from the displayed event on, not from the request as with IronSource.
    EXPECT_TRUE(IsPlaying());
    max->rewarded.displayed.Invoke();
    EXPECT_TRUE(IsHeld());
    max->rewarded.receivedReward.Invoke();
    max->rewarded.hidden.Invoke();
    EXPECT_TRUE(IsPlaying());
    EXPECT_THAT(answers, ElementsAre("unpaid SHOW_FAIL", "paid NONE"));
    EXPECT_THAT(max->Take(), ElementsAre("show b95e0f12d7e4c108", "load b95e0f12d7e4c108", "show b95e0f12d7e4c108",
                                         "load b95e0f12d7e4c108"));

    // Max is still ready too, but the first network is preferred whenever it has an ad.
    iron->ready = true;
    AskForReward();
    EXPECT_THAT(max->Take(), IsEmpty());
}

TEST_F(AdsManagerTest, ALateBannerOfTheFirstNetworkReplacesTheSeconds) {
    Begin();
    ads().ShowBanner();
    // The repeated request must add neither a second load nor a second show.
    ads().ShowBanner();
    EXPECT_THAT(max->Take(), ElementsAre("show banner"));
    EXPECT_THAT(iron->Take(), ElementsAre("load banner"));

    // The event comes from another thread, and the join makes sure it has been raised. Nothing may
    // happen until the next frames handle it.
    std::jthread([&] { iron->banner.loaded.Invoke(); }).join();
    EXPECT_THAT(iron->Take(), IsEmpty());
    Frames();
    // A second loaded event must not repeat the switch: the lists below hold one hide and one
    // show.
    iron->banner.loaded.Invoke();
    Frames();
    EXPECT_THAT(max->Take(), ElementsAre("hide banner"));
    EXPECT_THAT(iron->Take(), ElementsAre("load banner", "show banner"));
}

TEST_F(AdsManagerTest, NativeAdsStartOnceAndRetryWhileTimeStandsStill) {
    Begin({"ADMOB_PUBLISHER_PREFIX=pub-"});
    // A report that no video is available must not start AdMob. Of the two good reports after it,
    // just one start and one load may come.
    iron->rewardedVideo.availabilityChanged.Invoke(false);
    EXPECT_THAT(adMob->Take(), IsEmpty());
    iron->rewardedVideo.availabilityChanged.Invoke(true);
    iron->interstitial.ready.Invoke();
    EXPECT_THAT(adMob->Take(), ElementsAre("start", "load native"));
    EXPECT_THAT(activity->Take(), ElementsAre("InitAds",
                                              "pub-7102946650381249~5820174936|pub-7102946650381249/9312705846|"
                                              "none|none|none|0.8|0.5|0.1|0.1|#FFFFFF|#FFFFFF"));
    // Unlike the interstitial's retry, this one must come within 3.2 seconds although game time
    // stands still.
    Time::SetScale(0);
    adMob->failed("no fill");
    Wait(3.2F);
    EXPECT_THAT(adMob->Take(), ElementsAre("load native"));
}

TEST_F(AdsManagerTest, ThePanelShowsEachNativeAdOnceAndRefusesOneWithoutAMainImage) {
    Begin();
    Object& object = Template::Get("Ads/NativePanel").Instantiate();
    auto& panel = object.Require<AdsAdmobNative>();
    // Delivers an ad as the network would, gives the manager frames to take it in, and then asks
    // the panel to show it.
    const auto offer = [&](const std::shared_ptr<TestAd>& ad) {
        adMob->loaded(ad);
        Frames();
        panel.LoadAndShowNativeAds();
    };
    panel.LoadAndShowNativeAds();
    EXPECT_THAT(events->Take(), Contains("GameAnalytics 1No_Ads!Native status=Start"));
    // Makes the manager request a native ad, which sets the callback that the offers below call.
    iron->interstitial.ready.Invoke();

    const auto picture = std::make_shared<Picture>(Picture::Get("Art/Ui/Ads/card"));
    const auto rated = std::make_shared<TestAd>();
    rated->images = {picture};
    rated->headline = "Brain juice";
    rated->starRating = 4;
    offer(rated);
    // The panel has to fill itself in while the game is paused.
    Time::SetScale(0);
    Wait(1.1F);
    EXPECT_EQ(object.At<Text>("headline").text, "Brain juice");
    // Four stars of five fill 0.8 of the rating bar.
    EXPECT_FLOAT_EQ(object.At<Image>("rating/fill").fillAmount, 0.8F);
    EXPECT_TRUE(object.At("picture").IsActive());
    // The parts that this ad does not supply are hidden.
    for (const char* unused : {"icon", "body", "advertiser"}) EXPECT_FALSE(object.At(unused).IsActive()) << unused;

    // Hiding uses the ad up: a second request finds nothing to show, and the ad has been destroyed
    // exactly once.
    panel.HideNativeAds();
    panel.LoadAndShowNativeAds();
    EXPECT_FALSE(object.IsActive());
    EXPECT_EQ(rated->destroyed, 1);

    // It has an icon but no main image, so the panel stays hidden and the ad is destroyed unseen.
    const auto iconOnly = std::make_shared<TestAd>();
    iconOnly->icon = picture;
    offer(iconOnly);
    EXPECT_FALSE(object.IsActive());
    EXPECT_EQ(iconOnly->destroyed, 1);
}

TEST_F(AdsManagerTest, AdMobsOwnBannerGivesWayAfterThreeReloads) {
    Begin();
    Time::SetScale(1);
    ads().AdMob().Admob_LoadBanner();
    for (int reload = 0; reload < 3; ++reload) {
        // Still false before each of the three failures, and true once the third has been waited
        // out. AdMob has had four calls by then.
        EXPECT_FALSE(ads().IsShowingBannerAds());
        adMob->signal(AdMob::Signal::FailedToLoad);
        Wait(3.2F);
    }
    EXPECT_THAT(adMob->Take(), SizeIs(4));
    EXPECT_TRUE(ads().IsShowingBannerAds());
}

TEST_F(AdsManagerTest, AdMobsOwnVideoPaysARewardThatIsReportedAfterItsClose) {
    Begin();
    iron->ready = true;
    AskForReward();
    ads().AdMob().Admob_LoadReward();
    // The reward is signalled after the close, so a close must not settle the answer as unpaid at
    // once. IronSource raises no event here, which leaves these signals as the source of the
    // payment.
    for (const auto signal :
         {AdMob::Signal::Loaded, AdMob::Signal::Opened, AdMob::Signal::Closed, AdMob::Signal::EarnedReward}) {
        adMob->signal(signal);
    }
    Frames(2);
    EXPECT_THAT(answers, ElementsAre("paid NONE"));
    EXPECT_TRUE(IsPlaying());
    // The same unit is requested twice, once by the call above and once more by the time the ad is
    // over.
    EXPECT_THAT(adMob->Take(), ElementsAre(EndsWith("/8801279365"), EndsWith("/8801279365")));
}

TEST_F(AdsManagerTest, RecordsRotateTheirPlacementsAndRankLowerAfterARecentShow) {
    AdsTables tables;
    AdsDisplayObj first(tables.Network(AdsType::BANNER, AdsNetwork::IRONSRC), {{"a", 900}, {"b", 900}}, true);
    AdsDisplayObj second(tables.Network(AdsType::BANNER, AdsNetwork::APPLOVIN), {{"c", 900}}, true);
    std::string order;
    // The placement changes with each call, whether or not the last one was shown: five calls give
    // a, b, a, b, a.
    for (const bool shown : {true, false, true, false, false}) order += first.NextPlacement(shown).placement;
    EXPECT_EQ(order, "ababa");
    EXPECT_EQ(first.ToString(), "IRONSRC|2|a|900|0|True");

    tables.AddAdsDisplayObj(AdsType::BANNER, first);
    tables.AddAdsDisplayObj(AdsType::BANNER, second);
    // Both records stand at 900, and the one added first wins. Once its show is recorded, the
    // other takes the lead.
    EXPECT_EQ(tables.GetAdsDisplayObj(AdsType::BANNER), &first);
    tables.RecordShow(AdsType::BANNER, first);
    EXPECT_EQ(tables.GetAdsDisplayObj(AdsType::BANNER), &second);
    // Sixteen minutes on, the recent show no longer counts against the first record when it is
    // added again.
    Time::SetWallClock(DateTime::UtcNow() + TimeSpan::FromMinutes(16));
    tables.AddAdsDisplayObj(AdsType::BANNER, first);
    EXPECT_EQ(tables.GetAdsDisplayObj(AdsType::BANNER), &first);
    // The table refers to the caller's record itself, so this change takes effect without adding
    // it again. A record that reports no loaded ad is passed over, whatever its rank.
    first.OnCheckLoaded = [] { return false; };
    EXPECT_EQ(tables.GetAdsDisplayObj(AdsType::BANNER), &second);
}

}  // namespace
