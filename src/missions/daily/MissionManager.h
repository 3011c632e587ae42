#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

class UIPanelMission;
namespace engine {
struct Picture;
}

/// Sets up the panels of the daily missions under its object, counts down to midnight and renews their slots each day.
/// The slots stay empty until `MissionConfig::InitMissionConfig` and `MissionDataManager::InitData` have run.
class MissionManager : public Singleton<MissionManager> {
public:
    const engine::Picture* goldSpr = nullptr;
    const engine::Picture* tokenSpr = nullptr;

    static void Describe(engine::TypeInfo& type);

    /// Once, after the views and the dialogs are built.
    void Init(const engine::Action& callback = {});
    /// Fills every slot and starts the countdown again.
    void ShowMission();
    void CheckNotify();
    void CheckFinishAllMission();
    /// Empties the slots and the day's counters, unless that has been done today.
    void ResetDay();

    /// Today's day of the month, in local time.
    static int CurDay();
    static bool IsChangeDay();
    static void SetDay(int day);
    /// Seconds as "01:02:05".
    static std::string FormatTime(int time);
    static void BackToMainMenu();

private:
    void FillPanels();
    static void BeginNewDay();
    engine::Routine CountDown();

    std::vector<UIPanelMission*> panelUIMission;
    engine::RoutineHandle m_countDown;
};
