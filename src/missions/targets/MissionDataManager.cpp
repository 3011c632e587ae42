/*
 * Decides which target comes next and keeps that choice, with the lists and counters behind it, in
 * the store. `InitMissionInfoData` has to run first: it loads the lists, then the current target,
 * and replaces one that is missing or finished. A target is passed in two steps:
 * `AdvanceCurrentGroup` raises the counters of its group, then `ReplaceCurrentTarget` restarts it,
 * has `CreateNextMission` choose another and saves. The lists point into the table's records or
 * into `m_loaded`, so progress is written in place. The daily missions begin with `InitData` and
 * do not touch the targets.
 */
#include "missions/targets/MissionDataManager.h"

#include <numeric>

#include "engine/scene/Fields.h"
#include "engine/storage/Store.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/UtilityHandler.h"
#include "missions/Draws.h"
#include "missions/FormUnlocks.h"
#include "missions/targets/MissionConfig.h"
#include "shell/boot/LoaderManager.h"

using namespace engine;

namespace {

constexpr const char* KEY_TARGET = "KEY_MS_Target";
constexpr const char* KEY_GROUP_QUESTS = "KEY_MS_Group";
constexpr const char* KEY_NEWBIE = "KEY_MS_NEWBIE";
constexpr const char* KEY_TYPES = "KEY_MS_TYPE_TARGET";
constexpr const char* KEY_GROUP_LEVELS = "KEY_MS_Diff_Group";
constexpr const char* KEY_GROUP_TURNS = "KEY_MS_Group_Sequent";
constexpr const char* KEY_DAILY = "KEY_MS";

// `AdvanceCurrentGroup` stops raising a group's level here.
constexpr int TOP_GROUP_LEVEL = 2;

// Chances in a hundred, for a player with a middling and with a high number of stars.
constexpr int MIDDLING_EASY = 30;
constexpr int HIGH_EASY = 5;
// Counted on top of `HIGH_EASY`: rolls below 5 are easy, 5 to 34 normal, and the rest hard.
constexpr int HIGH_NORMAL = 30;
/// The share of weighted refreshes that take the pool's next type all the same.
constexpr float PLAIN_REFRESH_SHARE = 0.5F;

// Nothing comes back when the record does not read. A list that reads but is empty is returned as
// such, so a caller's fallback does not refill a list that was used up.
template <class T>
std::optional<std::vector<T>> ReadList(const char* key) {
    auto stored = JsonRecord::Read<UtilityHandler::Wrapper<T>>(Store::GetString(key));
    if (!stored) return std::nullopt;
    return std::move(stored->array);
}

template <class T>
void WriteList(const char* key, const std::vector<T>& list) {
    Store::SetString(key, UtilityHandler::arrayToJson(list));
}

// The store holds values, so a target read back later is a new object in `m_loaded`. Comparing
// targets by pointer therefore works within one launch, not across two.
std::vector<MissionInfo> CopiesOf(const std::vector<MissionInfo*>& targets) {
    std::vector<MissionInfo> copies;
    copies.reserve(targets.size());
    for (const MissionInfo* target : targets) copies.push_back(*target);
    return copies;
}

// For 3 this gives 1, 2, 3. Callers pass the number of different types, which takes the types to
// be numbered from 1 without gaps; for a number that has no target, `CandidatesFor` finds a
// substitute.
std::vector<int> TypesUpTo(int last) {
    std::vector<int> types(last);
    std::iota(types.begin(), types.end(), 1);
    return types;
}

// `maxScore` goes up by one with each star awarded, so it serves as the count of stars.
int LifetimeStars() {
    return LocalStatisticsTracker::Instance()->trackingData.playerData.maxScore;
}

}  // namespace

void MissionDataManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("isCheatMission", &MissionDataManager::isCheatMission);
}

void MissionDataManager::InitMissionInfoData(const Action& callback) {
    RecordInstance();
    missionConfig = &Owner().Require<MissionConfig>();
    allTypeCount = missionConfig->AllTypeMission();
    maxStar = LifetimeStars();
    if (isCheatMission) {
        // The three calls append to one list, so their order is the order of the test targets.
        missionConfig->AddMissionEasyGroup();
        missionConfig->AddMissionNormalGroup();
        missionConfig->AddMissionHardGroup();
        missionInfosCheat = missionConfig->m_missionCheat;
        currentMissionInfo = missionInfosCheat.front();
    } else {
        // The lists come before the target, because a new target is taken from them.
        LoadLists();
        currentMissionInfo = LoadCurrentTarget();
        if (!currentMissionInfo || currentMissionInfo->isFinish) CreateNextMission(false);
        // Progress belongs to a run: a target left half done keeps its place at the next launch
        // but begins again from zero.
        currentMissionInfo->Restart();
        // `prevType` is not stored. A loaded target did not pass through `MakeCurrent`, so its
        // type is noted here to keep it from being drawn twice in a row.
        prevType = currentMissionInfo->type;
        SaveMissionInfoData();
    }
    if (callback) callback();
}

void MissionDataManager::LoadLists() {
    typeMissions = ReadList<int>(KEY_TYPES).value_or(TypesUpTo(allTypeCount));
    // The table may have fewer types than when the list was saved: with 10 types, a stored 11 or
    // 12 is dropped. The list may end up empty, which `CreateMissionTarget` answers with a refill.
    std::erase_if(typeMissions, [this](int type) { return type < 1 || type > allTypeCount; });
    missionsGroup = LoadTargets(KEY_GROUP_QUESTS, missionConfig->m_missionGroup);
    missionsNewbie = LoadTargets(KEY_NEWBIE, missionConfig->m_missionForNewbie);
    GetGroupMission();
    groupSequentMission = LoadCounters(KEY_GROUP_TURNS);
}

void MissionDataManager::GetGroupMission() {
    groupDiffMission = LoadCounters(KEY_GROUP_LEVELS);
}

// The fallback stands in for a list that does not read, not for one whose targets were all dropped
// as unsound; that one comes back empty and counts as used up.
MissionDataManager::Targets MissionDataManager::LoadTargets(const char* key, const Targets& fallback) {
    const std::optional<std::vector<MissionInfo>> stored = ReadList<MissionInfo>(key);
    if (!stored) return fallback;
    Targets targets;
    for (const MissionInfo& target : *stored) {
        if (!IsSound(target)) continue;
        targets.push_back(&m_loaded.emplace_back(target));
        // The HUD has a star for 1 to 3 only, and stored progress would be stars for nothing.
        targets.back()->Restart();
    }
    return targets;
}

// Makes sure that there is a counter for each group of the table, since the counters are indexed
// by `missionGroup` without a check. Five stored counters and seven groups give two more zeros; a
// longer stored list keeps its tail.
std::vector<int> MissionDataManager::LoadCounters(const char* key) const {
    std::vector<int> counters = ReadList<int>(key).value_or(missionConfig->m_missionGroupDiff);
    counters.resize(std::max(counters.size(), missionConfig->m_missionGroupDiff.size()));
    return counters;
}

MissionInfo* MissionDataManager::LoadCurrentTarget() {
    const std::optional<MissionInfo> stored = JsonRecord::Read<MissionInfo>(Store::GetString(KEY_TARGET));
    return stored && IsSound(*stored) ? &m_loaded.emplace_back(*stored) : nullptr;
}

// Thresholds must be above zero because the progress bars divide by them, and the group must be a
// valid index into the counters. A reward may be zero but not negative.
bool MissionDataManager::IsSound(const MissionInfo& target) const {
    const bool typeIsKnown = std::ranges::count(missionConfig->m_missionConfigs, target.type, &MissionInfo::type) > 0;
    const bool groupHasCounter =
        target.missionGroup >= 0 && target.missionGroup < std::ssize(missionConfig->m_missionGroupDiff);
    return typeIsKnown && groupHasCounter && std::min({target.target1, target.target2, target.target3}) > 0 &&
           std::min({target.reward1, target.reward2, target.reward3}) >= 0;
}

// Needs a current target, which it dereferences even in the test mode.
void MissionDataManager::SaveMissionInfoData() const {
    Store::SetString(KEY_TARGET, JsonRecord::Write(*currentMissionInfo));
    // The test mode never loaded the lists, and must not replace them by empty ones.
    if (!isCheatMission) {
        WriteList(KEY_GROUP_QUESTS, CopiesOf(missionsGroup));
        WriteList(KEY_GROUP_LEVELS, groupDiffMission);
        WriteList(KEY_TYPES, typeMissions);
        WriteList(KEY_GROUP_TURNS, groupSequentMission);
        WriteList(KEY_NEWBIE, CopiesOf(missionsNewbie));
    }
    Store::Save();
}

void MissionDataManager::OnAppQuit() {
    if (!currentMissionInfo) return;
    // A won target is passed as the menu would pass it, so that the next launch offers the next one.
    if (m_passIsDue) {
        // The counters are raised for the target being left, so this must come before it is
        // replaced.
        AdvanceCurrentGroup();
        ReplaceCurrentTarget(false);
        CountFinishedTarget();
    }
    // A finished target with no pass owed is replaced as well, but the counters of its group stay
    // as they are.
    if (currentMissionInfo->isFinish) CreateNextMission(false);
    currentMissionInfo->Restart();
    SaveMissionInfoData();
}

void MissionDataManager::ReplaceCurrentTarget(bool isRefreshBtn) {
    // Must come first: the records are shared with the table, so a target left finished would
    // still be finished when it is drawn again.
    ReBootMission();
    CreateNextMission(isRefreshBtn);
    SaveMissionInfoData();
}

int MissionDataManager::CountFinishedTarget() {
    if (LocalPlayerProfile::Instance()->gameData().IsRate()) return 0;
    return ++LocalStatisticsTracker::Instance()->trackingData.playerData.numberFinishMission;
}

void MissionDataManager::CreateNextMission(bool isRefreshBtn) {
    // The order matters, as asking a source may already take a target out of its list. The next
    // source is asked when the one before it answers null.
    MissionInfo* listed = CreateMissionForNewbie();
    if (!listed) listed = CreateMissionInGroupQuest();
    if (listed) {
        currentMissionInfo = listed;
    } else {
        // This sets the current target itself, because the target drawn may still be swapped for
        // an easier one.
        CheckStarAndCreateMission(isRefreshBtn);
    }
}

MissionInfo* MissionDataManager::MakeCurrent(MissionInfo* target) {
    target->detailProgress = target->detailDescript = target->description;
    currentMissionInfo = target;
    prevType = target->type;
    return target;
}

// Taking the type out of the cycle keeps the first draws after the lists from repeating what was
// just played. `prevMission` tells `CreateMissionInGroupQuest` which quest to drop next time.
MissionInfo* MissionDataManager::GiveListed(MissionInfo* target) {
    prevMission = target;
    std::erase(typeMissions, target->type);
    return MakeCurrent(target);
}

MissionInfo* MissionDataManager::CreateMissionForNewbie() {
    if (isCheatMission) return missionInfosCheat.front();
    if (missionsNewbie.empty()) return nullptr;
    // The order comes from `indexNewbie`, not from the stored list; targets with equal places keep
    // their relative order.
    std::ranges::stable_sort(missionsNewbie, CompareMissionInfo());
    MissionInfo* first = missionsNewbie.front();
    missionsNewbie.erase(missionsNewbie.begin());
    return GiveListed(first);
}

MissionInfo* MissionDataManager::CreateMissionInGroupQuest() {
    if (isCheatMission) {
        const auto position = std::ranges::find(missionInfosCheat, currentMissionInfo) - missionInfosCheat.begin();
        return currentMissionInfo = missionInfosCheat[(position + 1) % std::ssize(missionInfosCheat)];
    }
    if (missionsGroup.empty()) return nullptr;
    // The first quest of a launch stays in the list while it is played and is removed by the next
    // call. With A, B and C: A is drawn from all three; then A goes and B is drawn; then B goes, C
    // is drawn as the last one and the list is cleared; the call after that answers null.
    if (!prevMission) return GiveListed(DrawAny(missionsGroup));

    std::erase(typeMissions, prevMission->type);
    std::erase(missionsGroup, prevMission);
    if (missionsGroup.empty()) return nullptr;
    MissionInfo* chosen = DrawAny(missionsGroup);
    if (missionsGroup.size() == 1) missionsGroup.clear();
    return GiveListed(chosen);
}

void MissionDataManager::CheckStarAndCreateMission(bool isRefreshBtn) {
    using enum DifficultMisison;
    const LoaderManager& loader = *LoaderManager::Instance();
    maxStar = LifetimeStars();
    if (maxStar < loader.starMissionNormal) {
        CreateMissionTarget(Easy, isRefreshBtn);
        return;
    }

    // Between the two star limits a roll below 30 is easy and the rest normal.
    const int roll = Random::Range(0, 100);
    if (maxStar < loader.starMissionHard) {
        const MissionInfo& target = *CreateMissionTarget(roll < MIDDLING_EASY ? Easy : Normal, isRefreshBtn);
        // The difficulty of the target itself is tested, as `CandidatesFor` may have found another
        // than the one asked for. In a group at level 0 the easy target takes its place.
        if (target.difficult == Normal && groupDiffMission[target.missionGroup] == 0) ChangeMissionDifficult(Easy);
        return;
    }
    const DifficultMisison drawn = roll < HIGH_EASY ? Easy : roll < HIGH_EASY + HIGH_NORMAL ? Normal : Hard;
    const MissionInfo& target = *CreateMissionTarget(drawn, isRefreshBtn);
    if (target.difficult == Hard && groupDiffMission[target.missionGroup] == 1) ChangeMissionDifficult(Normal);
}

MissionInfo* MissionDataManager::CreateMissionTarget(DifficultMisison difficult, bool isRefeshBtn) {
    if (typeMissions.empty()) RefillTypes();
    const std::optional<int> formType = isRefeshBtn ? DrawFormType() : std::nullopt;
    // `TakeType` changes the cycle, so it is called just when no form type was drawn; a form draw
    // uses up nothing.
    const Targets candidates = CandidatesFor(formType ? *formType : TakeType(), difficult);

    Targets unlocked = candidates;
    std::erase_if(unlocked, [](const MissionInfo* target) { return !IsFormUnlocked(target->bonusType); });
    // If the forms of all candidates are locked, one of them is given nevertheless, so that there
    // is always a target.
    return MakeCurrent(unlocked.empty() ? DrawAny(candidates) : ChooseAmongForms(unlocked));
}

// Leaves out the last two types of the old cycle, so they do not come straight back: with 6 types,
// `prevType` 4 and `prevprevType` 2, the new cycle is 1, 3, 5, 6. The first refill also sets the
// flag without which `DrawFormType` answers nothing.
void MissionDataManager::RefillTypes() {
    typeMissions = TypesUpTo(allTypeCount);
    std::erase(typeMissions, prevType);
    std::erase(typeMissions, prevprevType);
    UserData& user = LocalPlayerProfile::Instance()->gameData();
    if (!user.StartRateMission()) user.SetStartRateMission(true);
}

// A drawn type stays in the list until the next call removes it as `prevType`. From 1, 2, 3, 5
// with 5 played last: 5 goes and 2 is drawn; then 2 goes and 1 is drawn from two, so it becomes
// `prevprevType`; then 1 goes, 3 is drawn and the list is cleared. The next refill leaves out 3
// and 1.
int MissionDataManager::TakeType() {
    // Even a refill can leave nothing, for instance when the table has a single type; that type is
    // then repeated.
    if (typeMissions.empty()) return prevType;
    if (prevType == NO_TYPE) return DrawAny(typeMissions);

    const int last = typeMissions.back();
    std::erase(typeMissions, prevType);
    if (typeMissions.empty()) return last;
    const int type = DrawAny(typeMissions);
    if (typeMissions.size() == 2) prevprevType = type;
    if (typeMissions.size() == 1) typeMissions.clear();
    return type;
}

std::optional<int> MissionDataManager::DrawFormType() const {
    if (!LocalPlayerProfile::Instance()->gameData().StartRateMission() || Random::Value() < PLAIN_REFRESH_SHARE)
        return std::nullopt;
    std::vector<int> types = missionConfig->TypeMissionHaveTransform();
    // Types still waiting in the cycle will have their turn anyway, so those already taken out of
    // it remain.
    std::erase_if(types, [this](int type) { return type == prevType || std::ranges::count(typeMissions, type) > 0; });
    if (types.empty()) return std::nullopt;

    // A type's number is also its weight.
    float left = Random::Value() * static_cast<float>(std::reduce(types.begin(), types.end()));
    for (const int type : types) {
        if (static_cast<float>(type) > left) return type;
        left -= static_cast<float>(type);
    }
    // Reached when rounding, or a random value of 1, leaves no type above the remainder.
    return types.back();
}

// Tries the wanted difficulty, then easy, normal and hard of the same type. A type with no target
// at all falls back to the whole table, which is never empty after a successful read.
MissionDataManager::Targets MissionDataManager::CandidatesFor(int type, DifficultMisison difficult) const {
    using enum DifficultMisison;
    for (const DifficultMisison tried : {difficult, Easy, Normal, Hard}) {
        Targets candidates = missionConfig->MissionsInfoOfType(type, tried);
        if (!candidates.empty()) return candidates;
    }
    return missionConfig->m_missionConfigs;
}

// Expects at least one target, and changes counters that are saved later. With turns 5, 5 and 2
// the third is lifted to 4, and being the sole one behind it goes to 5 and is chosen. With 5, 3
// and 2 both laggards become 4 and one is drawn; it reaches 5 when it is passed, which leaves the
// other to catch up.
MissionInfo* MissionDataManager::ChooseAmongForms(const Targets& unlocked) {
    int mostTurns = -1;
    for (const MissionInfo* target : unlocked) {
        mostTurns = std::max(mostTurns, groupSequentMission[target->missionGroup]);
    }

    // A form that was unlocked late is put just one turn behind, so that it does not crowd the others out.
    Targets lagging;
    for (MissionInfo* target : unlocked) {
        int& turns = groupSequentMission[target->missionGroup];
        if (turns >= mostTurns) continue;
        turns = mostTurns - 1;
        lagging.push_back(target);
    }
    if (lagging.size() == 1) ++groupSequentMission[lagging.front()->missionGroup];
    return DrawAny(lagging.empty() ? unlocked : lagging);
}

void MissionDataManager::ChangeMissionDifficult(DifficultMisison difficultMisison) {
    if (currentMissionInfo->difficult == difficultMisison) return;
    // Copied before the loop, since `MakeCurrent` changes the current target inside it. If several
    // targets match, the last one stays; if none does, nothing changes.
    const int group = currentMissionInfo->missionGroup;
    for (MissionInfo* target : missionConfig->m_missionConfigs) {
        if (target->missionGroup == group && target->difficult == difficultMisison) MakeCurrent(target);
    }
}

void MissionDataManager::AdvanceCurrentGroup() {
    m_passIsDue = false;
    // The test mode loads no counters, so indexing them would run past empty lists. The owed pass
    // is cleared before this in both modes.
    if (isCheatMission) return;
    const int group = currentMissionInfo->missionGroup;
    if (groupDiffMission[group] < TOP_GROUP_LEVEL) ++groupDiffMission[group];
    ++groupSequentMission[group];
}

Routine MissionDataManager::InitData(Action callback) {
    co_await NextFrame{};
    m_missionData = JsonRecord::Read<MissionData>(Store::GetString(KEY_DAILY));
    // An empty stored list counts as missing. `missions()` dereferences the record, so the test
    // for its presence has to come first.
    if (!m_missionData || missions().empty()) {
        m_missionData = MissionData::From(Owner().Require<MissionConfig>().missions);
    }
    if (callback) callback();
}

// The pointer leads into the list itself, so it is good until `InitData` replaces that list.
Mission* MissionDataManager::FindMission(int id) {
    if (!m_missionData) return nullptr;
    const auto found = std::ranges::find(missions(), id, &Mission::Id);
    return found == missions().end() ? nullptr : &*found;
}

// An unknown id is ignored. The change reaches the store with the next `SaveMissionData`.
void MissionDataManager::SetMission(const Mission& mission) {
    Mission* listed = FindMission(mission.Id);
    if (!listed) return;
    listed->progress = mission.progress;
    listed->maxProgress = mission.maxProgress;
}

void MissionDataManager::SaveMissionData() const {
    // Before `InitData` there is nothing to write, and the stored missions are left alone.
    if (m_missionData) Store::SetString(KEY_DAILY, JsonRecord::Write(*m_missionData));
}
