#include "ads/AdsManager.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/net/Http.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/UIElement.h"
#include "support/RunTest.h"

namespace {

using namespace engine;
using namespace testing;

// Opens rewarded ads and keeps each answer in order, true for a paid one.
class AdCardTest : public RunTest {
protected:
    void OpenRewardedAd() {
        AdsManager::Instance()->ShowRewardedAds(
            [this](bool rewarded, AdsManager::AdError /*error*/) { answers.push_back(rewarded); });
        driver.Until("AdCard");
    }

    std::vector<bool> answers;
};

TEST_F(AdCardTest, HoldsTheGameUntilThePlayerCollectsOrSkips) {
    EnterMenu();
    OpenRewardedAd();
    EXPECT_TRUE(Driver::ShowsText("stands in for an ad"));
    // Back must neither close the card nor answer, even after ten seconds.
    driver.Back();
    driver.Wait(10);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Shared<Mixer>().IsPaused());
    EXPECT_THAT(Driver::Buttons(), SizeIs(1));
    driver.Click("AdCard/Frame/btnClose");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shared<Mixer>().IsPaused());
    driver.Wait(1);
    // The earlier Back press must not reach the menu late and bring up its exit question.
    EXPECT_FALSE(Driver::ShowsText("EXIT THE GAME"));

    OpenRewardedAd();
    driver.Click("btnSkip");
    driver.Wait(4);
    OpenRewardedAd();
    driver.Click("btnSkip");
    // The collected ad pays; the two skipped ones answer false.
    EXPECT_THAT(answers, ElementsAre(true, false, false));
}

TEST_F(AdCardTest, AnInterstitialAskedForDuringARewardedAdFollowsIt) {
    EnterMenu();
    OpenRewardedAd();
    driver.Wait(4);
    // The rewarded card is still open here, so the request has to wait for its close. The second
    // card then holds the game again, and closing it adds no reward answer.
    AdsManager::Instance()->ShowInterstitial(true);
    driver.Click("AdCard/Frame/btnClose");
    driver.Until("AdCard");
    EXPECT_EQ(Time::Scale(), 0);
    driver.Click("AdCard/Frame/btnClose");
    EXPECT_FALSE(UIElement::Find("AdCard")->IsVisible());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdCardTest, TheGameGetsTheFocusBackAfterARewardedAd) {
    struct FocusCounter : Component {
        int regained = 0;
        // Counts returns of the focus and ignores losses.
        void OnAppFocus(bool focused) override { regained += focused ? 1 : 0; }
    };
    AdsManager::Instance()->InitAds();
    const auto& counter = Object::Create("Counter").Add<FocusCounter>();
    OpenRewardedAd();
    driver.Wait(4);
    EXPECT_EQ(counter.regained, 0);
    driver.Click("AdCard/Frame/btnClose");
    EXPECT_EQ(counter.regained, 1);
}

TEST_F(AdCardTest, NothingIsSentAndNoKeyIsLogged) {
    std::filesystem::create_directories(SaveFiles::Folder());
    const std::filesystem::path eventLog = SaveFiles::Folder() / "events.jsonl";
    options.settings = {"isShowLog=true", "AF_KEY=attribution-secret", "eventLog=" + eventLog.string()};
    // Capture begins before the launch, so that start-up messages are searched too.
    internal::CaptureStderr();
    Launch();
    bool sent = false;
    // Asked before every frame, since a short request could be over by the end of the test.
    driver.beforeFrame.Add([&] { sent = sent || Http::IsBusy(); });
    driver.Wait(6);
    OpenRewardedAd();
    Log::SetEnabled(false);
    const std::string logs = internal::GetCapturedStderr() + ReadTextFile(eventLog).value_or("");

    EXPECT_FALSE(sent);
    EXPECT_THAT(logs, HasSubstr("TAVRO - SHOW REWARD AD OPENED IRONSRC"));
    EXPECT_THAT(logs, HasSubstr(R"({"service":"Facebook","kind":"event","name":"Start Game","params":{}})"));
    // The settings' values are searched for, not their names; the name just labels a failure.
    for (const char* key : {"IRONSRC_GAME_ID", "APPLOVIN_SDK_KEY", "ADMOB_APP_ID", "AF_KEY"}) {
        EXPECT_EQ(logs.find(Settings::Text(key)), std::string::npos) << key;
    }
}

}  // namespace
