#pragma once

#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/targets/MissionConfig.h"
#include "missions/targets/MissionDataManager.h"
#include "missions/targets/MissionTargetManager.h"
#include "shell/dialogs/DialogManager.h"
#include "support/RunTest.h"
#include "support/SitThroughAd.h"

/// The real game, with short names for what the missions' tests look at.
class MissionsTest : public RunTest {
protected:
    static UserData& user() { return LocalPlayerProfile::Instance()->gameData(); }
    static LocalStatisticsTracker& statistics() { return *LocalStatisticsTracker::Instance(); }
    static PlayerData& player() { return statistics().trackingData.playerData; }
    static MissionConfig& config() { return *MissionConfig::Instance(); }
    static MissionDataManager& data() { return *MissionDataManager::Instance(); }
    static MissionTargetManager& targets() { return *MissionTargetManager::Instance(); }
    static MissionInfo& target() { return *targets().CurrentMissionTarget(); }
    static DialogManager& dialogs() { return *DialogManager::Instance(); }

    void Show(DialogIndex dialog) {
        dialogs().ShowDialog(dialog);
        driver.Wait(0.5F);
    }

    /// Sits through the ad that is coming up, and closes it.
    void WatchAd() {
        SitThroughAd(driver);
        driver.UntilGone("AdCard");
    }

    /// Clicks a button that asks for an ad while there is none, and dismisses the message.
    void ClickWithoutAds(std::string_view button) {
        AdsManager::Instance()->isTestNoFill = true;
        driver.Click(button);
        driver.Until("PopUp");
        EXPECT_TRUE(Driver::ShowsText("No Internet Connection!"));
        driver.Click("btn_confirm");
        driver.UntilGone("PopUp");
        AdsManager::Instance()->isTestNoFill = false;
    }

    /// Two taps in quick succession where that button is now.
    void DoubleClick(std::string_view button) {
        for (const Driver::Target& found : Driver::Buttons()) {
            if (!found.path.ends_with(button)) continue;
            driver.Tap(found.point);
            driver.Tap(found.point);
            return;
        }
        FAIL() << "nothing to click at " << button;
    }
};
