/*
 * Keeps the daily mission panels filled and starts them afresh when the day changes. Init collects
 * the panels and has to come first, since the filling, the checks and the countdown walk that
 * list. ShowMission fills them and starts a routine that ticks once a second, looks for a new day
 * and shows the time left. The day saved in the player's profile tells whether a change is still
 * to be handled.
 */
#include "missions/daily/MissionManager.h"

#include "engine/core/DateTime.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/daily/SlotMission.h"
#include "missions/daily/UIPanelMission.h"
#include "missions/targets/MissionDataManager.h"
#include "shell/views/ViewManager.h"

using namespace engine;

namespace {

// In seconds.
constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

int SecondsToMidnight() {
    // Runs from 86400 at midnight down to 1 in the last second, and never reaches 0.
    return DAY - static_cast<int>(DateTime::Now().TimeOfDay().ticks / TimeSpan::TICKS_PER_SECOND);
}

}  // namespace

void MissionManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("goldSpr", &MissionManager::goldSpr).Field("tokenSpr", &MissionManager::tokenSpr);
}

void MissionManager::Init(const Action& callback) {
    panelUIMission = Owner().GetAllInChildren<UIPanelMission>();
    for (UIPanelMission* panel : panelUIMission) panel->Init();
    ShowMission();
    if (callback) callback();
}

void MissionManager::ShowMission() {
    FillPanels();
    // A countdown from an earlier call would otherwise go on beside the new one.
    m_countDown.Stop();
    m_countDown = StartRoutine(CountDown());
}

void MissionManager::FillPanels() {
    for (UIPanelMission* panel : panelUIMission) panel->CreateAndReloadMission();
    CheckFinishAllMission();
    CheckNotify();
}

void MissionManager::CheckNotify() {
    for (UIPanelMission* panel : panelUIMission) panel->CheckNotify();
}

void MissionManager::CheckFinishAllMission() {
    for (UIPanelMission* panel : panelUIMission) panel->CheckFinishAllMission();
}

Routine MissionManager::CountDown() {
    while (true) {
        const int left = SecondsToMidnight();
        // Missions that are in play must be renewed also when no tick falls on the day's last second.
        const bool mayRenew = left == 1 || MissionDataManager::Instance()->D_MissionData() != nullptr;
        if (mayRenew && IsChangeDay()) {
            // Not through ResetDay, whose ShowMission would stop the routine that is running here.
            BeginNewDay();
            FillPanels();
        }
        for (UIPanelMission* panel : panelUIMission) panel->UpdateCountDown(FormatTime(left));
        co_await Seconds{1};
    }
}

void MissionManager::ResetDay() {
    if (!IsChangeDay()) return;
    BeginNewDay();
    ShowMission();
}

void MissionManager::BeginNewDay() {
    UserData& user = LocalPlayerProfile::Instance()->gameData();
    for (std::vector<int>* saved : {&user.CurrentMission(), &user.CurrentProcess(), &user.MaxProcess()}) {
        // Overwrites the entries but keeps the sizes of the lists, as is done for the claims
        // below.
        std::ranges::fill(*saved, SlotMission::EMPTY);
    }
    user.ClaimMission().assign(user.ClaimMission().size(), false);
    user.SetClaimBigReward(false);
    LocalStatisticsTracker& statistics = *LocalStatisticsTracker::Instance();
    statistics.sessionData.ResetSession();
    statistics.trackingData.dialyMissionData.ResetDaily();
    // Without this, IsChangeDay would stay true and the next check would clear the progress again.
    SetDay(CurDay());
}

int MissionManager::CurDay() {
    return DateTime::Now().Day();
}

bool MissionManager::IsChangeDay() {
    // Any difference counts, so a clock set back from the 5th to the 4th makes a new day too.
    return LocalPlayerProfile::Instance()->gameData().CurDayMission() != CurDay();
}

void MissionManager::SetDay(int day) {
    LocalPlayerProfile::Instance()->gameData().SetCurDayMission(day);
}

std::string MissionManager::FormatTime(int time) {
    // 3725 seconds give "01:02:05", and a whole day gives "24:00:00".
    return fmt::format("{:02}:{:02}:{:02}", time / HOUR, time % HOUR / MINUTE, time % MINUTE);
}

void MissionManager::BackToMainMenu() {
    ViewManager::Instance()->SwitchView(ViewIndex::MainMenu);
}
