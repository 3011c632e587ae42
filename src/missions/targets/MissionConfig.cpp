/*
 * Reads two tables into records: the mission targets, with separate lists for newbies and groups,
 * and the daily missions. `InitMissionInfoConfig` rebuilds the target lists from the enabled rows,
 * and `MissionTargetConfigs` calls it by itself when there are none yet. The const queries only
 * search what is loaded, so before that they find nothing. The lists hold pointers to the records
 * in `m_records`, so a target that stands in several lists is still one record. The cheat list is
 * filled apart from the loading, by `AddCheatGroup`.
 */
#include "missions/targets/MissionConfig.h"

#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "foundation/config/CSVSheet.h"
#include "foundation/util/NumberText.h"

namespace {

// Words must match exactly, upper and lower case included. An unknown or empty word gives
// `otherwise`, so a misspelt cell quietly takes the default instead of stopping the load.
template <class T>
T Lookup(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> meanings, T otherwise) {
    const auto found = std::ranges::find(meanings, word, &std::pair<std::string_view, T>::first);
    return found == meanings.end() ? otherwise : found->second;
}

/// The table calls the forms what the player calls them.
BonusType FormNamed(std::string_view word) {
    using enum BonusType;
    // The words cannot be matched to the enumerators by their names: "GHOST" gives `Dragon`, while
    // "DRAGON" gives `GiantZ`.
    return Lookup(word,
                  {{"TORNADO", Wavelorn},
                   {"NINJA", Ninja},
                   {"DRAGON", GiantZ},
                   {"GHOST", Dragon},
                   {"BALLOON", Balloons},
                   {"MIDAS", GoldZ},
                   {"RIDER", RiderZ}},
                  None);
}

MissionInfo ReadTarget(const CSVSheet& sheet, int row) {
    using enum DifficultMisison;
    MissionInfo target;
    target.id = sheet.GetValueInt(row, "Id");
    target.type = sheet.GetValueInt(row, "Type");
    target.typeName = sheet.GetValue(row, "TypeName");
    target.description = target.detailProgress = target.detailDescript = sheet.GetValue(row, "Description");
    target.target1 = sheet.GetValueInt(row, "1*");
    target.target2 = sheet.GetValueInt(row, "2*");
    target.target3 = sheet.GetValueInt(row, "3*");
    target.shorcutDetail = sheet.GetValue(row, "Shortcut");
    target.nameIcon = sheet.GetValue(row, "Icon");
    target.missionGroup = sheet.GetValueInt(row, "GroupMission");
    // Any word but these two makes the target easy.
    target.difficult = Lookup(sheet.GetValue(row, "Difficult"), {{"Normal", Normal}, {"Hard", Hard}}, Easy);
    target.bonusType = FormNamed(sheet.GetValue(row, "Bonus"));
    target.reward1 = sheet.GetValueInt(row, "Reward");
    target.reward2 = sheet.GetValueInt(row, "Reward2");
    target.reward3 = sheet.GetValueInt(row, "Reward3");
    // Only the exact word "GEM" pays in gems; everything else pays in gold.
    target.typeReward = sheet.GetValue(row, "TypeReward") == "GEM" ? TypeFortuneReward::Gem : TypeFortuneReward::Gold;
    target.indexNewbie = sheet.GetValueInt(row, "Newbie");
    return target;
}

// Answers nothing for a row that is to be passed over: one whose id lacks the prefix, whose status
// is 0, or whose number is -1. "MISSION_12" gives the id 12; when no number can be read after the
// prefix, the id is 0 and the row is kept.
std::optional<Mission> ReadDailyMission(const CSVSheet& sheet, int row) {
    constexpr std::string_view ID_PREFIX = "MISSION_";
    const std::string id = sheet.GetValue(row, "Id");
    if (!id.starts_with(ID_PREFIX) || sheet.GetValueInt(row, "Status") == 0) return std::nullopt;

    Mission mission;
    mission.Id = ParseInt(id.substr(ID_PREFIX.size())).value_or(0);
    if (mission.Id == -1) return std::nullopt;
    mission.Nb01Min = sheet.GetValueInt(row, "Nb01Min", 1);
    mission.Nb01Max = sheet.GetValueInt(row, "Nb01Max", 1);
    mission.QuestTypeValue =
        Lookup(sheet.GetValue(row, "TypeValue"), {{"ONE", QuestTypeValue::ONE}, {"COMPARE", QuestTypeValue::COMPARE}},
               QuestTypeValue::ADD);
    mission.FormatText = sheet.GetValue(row, "FormatText");
    mission.slot = sheet.GetValueInt(row, "SlotQuest");
    mission.reward = sheet.GetValueInt(row, "Reward");
    mission.typeMission = Lookup(
        sheet.GetValue(row, "TypeQuest"),
        {{"MULTI", TypeMission::MULTI}, {"LIMIT", TypeMission::LIMIT}, {"ONE", TypeMission::ONE}}, TypeMission::NONE);
    mission.bonus = sheet.GetValueInt(row, "Bonus");
    mission.typeReward = sheet.GetValueInt(row, "TypeReward");
    return mission;
}

// Takes the list by value, so the erasing works on a copy and the caller's own list stays whole.
// The order of the table is kept.
MissionConfig::Targets Where(MissionConfig::Targets targets, const std::function<bool(const MissionInfo&)>& holds) {
    std::erase_if(targets, [&](const MissionInfo* target) { return !holds(*target); });
    return targets;
}

}  // namespace

void MissionConfig::InitMissionInfoConfig(const engine::Action& callback) {
    CSVSheet sheet;
    sheet.LoadResource("missionTarget");
    // Emptied first, so that another load replaces these lists instead of adding to them.
    m_missionConfigs.clear();
    m_missionForNewbie.clear();
    m_missionGroup.clear();
    // The enabled rows are gathered before any is read, because their number sets how many group
    // counters there are, and each target's group is checked against that. With 30 enabled rows
    // the groups 0 to 29 are accepted and 30 is left out. Row 0 is not read.
    std::vector<int> enabledRows;
    for (int row = 1; row < sheet.NumberRow(); ++row) {
        if (sheet.GetValueInt(row, "Enable") == 1) enabledRows.push_back(row);
    }
    m_missionGroupDiff.assign(enabledRows.size(), 0);

    for (const int row : enabledRows) {
        MissionInfo read = ReadTarget(sheet, row);
        // The groups have a counter for each row, and a target of another group could be neither chosen nor passed.
        if (read.missionGroup < 0 || read.missionGroup >= std::ssize(m_missionGroupDiff)) {
            engine::Log::Problem(fmt::format(
                "missionTarget: target {} is left out: its group is not below the number of rows", read.id));
            continue;
        }
        MissionInfo* target = &m_records.emplace_back(std::move(read));
        // Every accepted target is in this list; the two below pick from the same pointers, so a
        // change made through one list shows in the others.
        m_missionConfigs.push_back(target);
        if (target->indexNewbie != 0) m_missionForNewbie.push_back(target);
        if (sheet.GetValueInt(row, "GroupQuest") == 1) m_missionGroup.push_back(target);
    }
    // Without a target there is nothing to play for, and every screen of the missions needs one.
    if (m_missionConfigs.empty()) throw engine::Error("missionTarget: no row is enabled that can be played");
    // Runs only when the lists are complete, so it may query them at once; a load that throws
    // never gets here.
    if (callback) callback();
}

void MissionConfig::InitMissionConfig(const engine::Action& callback) {
    CSVSheet sheet;
    sheet.LoadResource("config_quests");
    missions.clear();
    for (int row = 1; row < sheet.NumberRow(); ++row) {
        if (std::optional<Mission> mission = ReadDailyMission(sheet, row)) missions.push_back(std::move(*mission));
    }
    if (callback) callback();
}

const MissionConfig::Targets& MissionConfig::MissionTargetConfigs() {
    // A load that finds no target throws, so the list returned is never empty.
    if (m_missionConfigs.empty()) InitMissionInfoConfig();
    return m_missionConfigs;
}

int MissionConfig::AllTypeMission() const {
    // The set drops repeats: targets of the types 1, 1, 2 and 5 count as 3.
    std::set<int> types;
    for (const MissionInfo* target : m_missionConfigs) types.insert(target->type);
    return static_cast<int>(types.size());
}

MissionConfig::Targets MissionConfig::MissionsInfoOfType(int type, DifficultMisison difficult) const {
    return Where(m_missionConfigs,
                 [&](const MissionInfo& target) { return target.type == type && target.difficult == difficult; });
}

MissionConfig::Targets MissionConfig::MissionsInfoOfUpgrade(BonusType bonusType) const {
    return Where(m_missionConfigs, [&](const MissionInfo& target) {
        return target.bonusType == bonusType && target.difficult == DifficultMisison::Easy;
    });
}

std::vector<int> MissionConfig::TypeMissionHaveTransform() const {
    std::vector<int> types;
    for (const MissionInfo* target : m_missionConfigs) {
        if (target->bonusType == BonusType::None) continue;
        // Compares with the last type added only, so a type is listed once as long as its rows
        // stand together in the table. Types 1, 1, 2 give 1, 2, but 1, 2, 1 gives all three.
        // Targets without a form are passed over before this and do not break up a run.
        if (types.empty() || types.back() != target->type) types.push_back(target->type);
    }
    return types;
}

// Adds to what the cheat list already holds, so several difficulties can be gathered with a call
// for each. A second call for the same one enters its targets again.
void MissionConfig::AddCheatGroup(DifficultMisison difficult) {
    for (MissionInfo* target : m_missionConfigs) {
        if (target->difficult == difficult) m_missionCheat.push_back(target);
    }
}
