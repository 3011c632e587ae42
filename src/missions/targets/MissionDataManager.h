#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "missions/daily/Mission.h"
#include "missions/targets/MissionInfo.h"

class MissionConfig;

/// Chooses the next mission target and stores all that the choice depends on. A new player gets the newbie targets in
/// their order, then the group quests; after those the types take turns, at a difficulty that grows with the stars
/// earned. It also keeps the saved daily missions.
class MissionDataManager : public Singleton<MissionDataManager> {
public:
    using Targets = std::vector<MissionInfo*>;

    /// Never null after `InitMissionInfoData`.
    MissionInfo* currentMissionInfo = nullptr;
    /// The types still to be offered in this cycle.
    std::vector<int> typeMissions;
    Targets missionsNewbie;
    Targets missionsGroup;
    /// By group: how many of its targets were passed or refreshed, up to 2. A low level softens a hard draw.
    std::vector<int> groupDiffMission;
    /// By group: a count that lets the forms take turns.
    std::vector<int> groupSequentMission;
    /// For testing: targets come from a list of the whole table, easy ones first, and nothing is loaded.
    bool isCheatMission = false;

    static void Describe(engine::TypeInfo& type);

    /// Loads the state; what is missing or does not read starts anew. The table must have been read.
    void InitMissionInfoData(const engine::Action& callback = {});
    void SaveMissionInfoData() const;
    /// Reloads `groupDiffMission`.
    void GetGroupMission();
    void CreateListType() {}

    /// Makes the next target current: a newbie target, else a group quest, else one chosen by the stars.
    void CreateNextMission(bool isRefreshBtn);
    /// These two answer null when their list is used up.
    MissionInfo* CreateMissionForNewbie();
    MissionInfo* CreateMissionInGroupQuest();
    void CheckStarAndCreateMission(bool isRefreshBtn);
    /// Never null: where the table lacks the difficulty or the type, another one stands in.
    MissionInfo* CreateMissionTarget(DifficultMisison difficult, bool isRefeshBtn);
    /// Swaps the current target for its group's target of that difficulty, if there is one.
    void ChangeMissionDifficult(DifficultMisison difficultMisison);
    /// Notes that the current target was passed or refreshed.
    void AdvanceCurrentGroup();
    /// Starts the current target over, makes the next one current and saves the choice.
    void ReplaceCurrentTarget(bool isRefreshBtn);
    /// The run that played the current target has ended with a star. The target stays current, for the win dialog
    /// and the menu's star frame, until `AdvanceCurrentGroup` passes it; a quit before then passes it in the same way.
    void OwePass() { m_passIsDue = true; }
    /// Counts a passed target towards the offer to rate the game. Answers the new count, or 0 once the player has
    /// rated it.
    static int CountFinishedTarget();

    void ReBootMission() const { currentMissionInfo->Restart(); }
    void DoMission(int value) const { currentMissionInfo->doing = value; }

    /// Loads the saved daily missions, or takes them from their table, in the next frame.
    engine::Routine InitData(engine::Action callback);
    /// Null until `InitData`.
    MissionData* D_MissionData() { return m_missionData ? &*m_missionData : nullptr; }
    /// Only after `InitData`.
    std::vector<Mission>& missions() { return m_missionData->missionLst.mis; }
    /// Null when there is none.
    Mission* FindMission(int id);
    /// Copies the progress and the goal to the listed mission of that id.
    void SetMission(const Mission& mission);
    void SaveMissionData() const;

private:
    void OnAppQuit() override;

    void LoadLists();
    Targets LoadTargets(const char* key, const Targets& fallback);
    std::vector<int> LoadCounters(const char* key) const;
    MissionInfo* LoadCurrentTarget();
    /// Whether a stored target can be played and counted with the present table.
    bool IsSound(const MissionInfo& target) const;

    MissionInfo* MakeCurrent(MissionInfo* target);
    MissionInfo* GiveListed(MissionInfo* target);
    void RefillTypes();
    int TakeType();
    std::optional<int> DrawFormType() const;
    Targets CandidatesFor(int type, DifficultMisison difficult) const;
    MissionInfo* ChooseAmongForms(const Targets& unlocked);

    static constexpr int NO_TYPE = -1;

    MissionConfig* missionConfig = nullptr;
    int allTypeCount = 0;
    int prevType = NO_TYPE;
    /// Kept out of the next refill, beside `prevType`.
    int prevprevType = NO_TYPE;
    /// The last newbie target or group quest of this launch.
    MissionInfo* prevMission = nullptr;
    int maxStar = 0;
    Targets missionInfosCheat;
    /// The targets read from the store. Only grows, so that none ever moves.
    std::deque<MissionInfo> m_loaded;
    std::optional<MissionData> m_missionData;
    bool m_passIsDue = false;
};
