/*
 * Keeps one daily task on screen and in the player's saved data. `ReloadMissionInSlot` must come
 * first, as it builds the list of candidate ids that `CreateMission` needs before it takes up the
 * saved task or draws a new one. From then on `m_taskId` is the link: `curMissionInSlot` looks the
 * task up by it again each time, and id, progress, goal and claim are kept in the profile at the
 * index `slot`. `CheckClaimMission` refreshes the progress and shows the button, and a claim
 * passes through the reward dialog's callback before the slot is marked as claimed.
 */
#include "missions/daily/SlotMission.h"

#include "engine/audio/UiSound.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/NumberText.h"
#include "missions/Draws.h"
#include "missions/FormUnlocks.h"
#include "missions/daily/MissionManager.h"
#include "missions/rewards/UITokenReward.h"
#include "missions/targets/MissionDataManager.h"
#include "shop/ShopCatalogue.h"

using namespace engine;

namespace {

/// The places in a hat's list of prices.
enum HatPrice : size_t { COIN, TOKEN, VIDEO };

// Answers a reference, so what the methods below assign through it lands in the profile itself.
UserData& User() {
    return LocalPlayerProfile::Instance()->gameData();
}

/// Lists the hats that are sold for that currency, and answers how many of them the player owns.
int ListHats(HatPrice price, std::vector<const CatalogueItem*>& listed) {
    // Without a group of hats the loop does not run, which leaves an empty list and a count of 0.
    // The shorter of the two lists bounds the loop, so a hat that has no entry yet in the player's
    // list is left out.
    const CatalogueGroup* hats = ShopCatalogue::FindGroup(ShopCatalogue::HATS);
    const std::vector<bool>& owned = User().ownedHats();
    int ownedCount = 0;
    listed.clear();
    for (size_t i = 0; hats && i < std::min(hats->items.size(), owned.size()); ++i) {
        const CatalogueItem& hat = hats->items[i];
        // A hat with prices in two currencies enters both lists. The totals in `CountPossessions`
        // then count it twice, on the owned side as well as on the listed side, so "owned <
        // listed" still means that some hat is left to buy.
        if (price >= hat.prices.size() || hat.prices[price].amount <= 0) continue;
        listed.push_back(&hat);
        if (owned[i]) ++ownedCount;
    }
    return ownedCount;
}

}  // namespace

void SlotMission::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Handler("ClaimRewardMission", &SlotMission::ClaimRewardMission);
}

void SlotMission::OnCreate() {
    enableMission = &Owner().At("status_enable");
    descriptionLbl = &enableMission->At<Text>("lblDescription");
    rewardLbl = &enableMission->At<Text>("reward/lblNum");
    rewardIcon = &enableMission->At<Image>("reward/iconReward");
    progressPanel = &enableMission->At("ProgressMission");
    progress = &progressPanel->At<Image>("progress_bar");
    curProgressLbl = &progressPanel->At<Text>("lblProgress");
    claimPanel = &enableMission->At("btn_claim");
    disableMission = &Owner().At("status_disable");
    // The button of the disabled look carries the countdown, so a claimed slot shows the time
    // where the claim stood.
    timeCountDownLbl = disableMission->At("btn_claim").GetInChildren<Text>();
}

Mission* SlotMission::curMissionInSlot() const {
    return m_taskId == EMPTY ? nullptr : MissionDataManager::Instance()->FindMission(m_taskId);
}

bool SlotMission::IsClaimed() const {
    return User().ClaimMission().at(slot);
}

void SlotMission::CountPossessions() {
    countOwnCoinHat = ListHats(COIN, coinHat);
    countOwnTokenHat = ListHats(TOKEN, tokenHat);
    countOwnVideoHat = ListHats(VIDEO, videoHat);
    countAllOwnHat = countOwnCoinHat + countOwnTokenHat + countOwnVideoHat;
    countAllHat = static_cast<int>(coinHat.size() + tokenHat.size() + videoHat.size());
    const auto& upgrades = User().boughtSkillUpgrades();
    countOwnUpgrade = static_cast<int>(std::ranges::count(upgrades, true));
    countAllUpgrade = static_cast<int>(upgrades.size());
}

bool SlotMission::CanBeMet(const Mission& task) const {
    // An unlocked form admits its task whatever the type. Failing that, a task outside `LIMIT`
    // passes only if it names no form, and a `LIMIT` task only if it is one of the purchases below
    // with something left to buy. With 3 coin hats listed and 3 owned, 3 < 3 fails and the task is
    // not offered; an empty list fails in the same way, as 0 < 0.
    if (IsFormUnlocked(static_cast<BonusType>(task.bonus))) return true;
    if (task.typeMission != TypeMission::LIMIT) return static_cast<BonusType>(task.bonus) == BonusType::None;
    switch (static_cast<idQuest>(task.Id)) {
        case idQuest::Buy_Hat: return countAllOwnHat < countAllHat;
        case idQuest::Buy_Hat_Coin: return countOwnCoinHat < std::ssize(coinHat);
        case idQuest::Buy_Hat_Token: return countOwnTokenHat < std::ssize(tokenHat);
        case idQuest::Buy_Hat_Video: return countOwnVideoHat < std::ssize(videoHat);
        case idQuest::Upgrade_Transform: return countOwnUpgrade < countAllUpgrade;
        default: return false;
    }
}

void SlotMission::ReloadMissionInSlot(int slotNumber) {
    // `CanBeMet` compares these counts, so they have to be fresh before the tasks are filtered.
    // The list is cleared before the data is looked up, so without data it stays empty and
    // `CreateMission` leaves the slot alone.
    CountPossessions();
    missions.clear();
    const MissionData* data = MissionDataManager::Instance()->D_MissionData();
    if (!data) return;
    for (const Mission& task : data->missionLst.mis) {
        if (task.slot == slotNumber && CanBeMet(task)) missions.push_back(task.Id);
    }
}

void SlotMission::CreateMission(int slotNumber) {
    if (missions.empty()) return;
    slot = slotNumber;
    UserData& user = User();
    m_taskId = user.CurrentMission().at(slot);
    // True for `EMPTY` and also for a saved id that the mission data no longer knows. A new task
    // starts at progress 0 with a goal drawn between its two bounds; id, progress and goal are
    // replaced together, since the old numbers belong to another task.
    if (!curMissionInSlot()) {
        m_taskId = user.CurrentMission()[slot] = DrawAny(missions);
        user.CurrentProcess()[slot] = 0;
        user.MaxProcess()[slot] = Random::Range(curMissionInSlot()->Nb01Min, curMissionInSlot()->Nb01Max);
    }
    Mission& task = *curMissionInSlot();
    // The saved numbers are copied into the task itself, because `IsDone` and the labels read them
    // from there.
    task.progress = user.CurrentProcess()[slot];
    task.maxProgress = user.MaxProcess()[slot];
    ShowClaim(task.IsDone());
    ShowMisison();
    UpdateProgress();
}

void SlotMission::ShowMisison() {
    const Mission* task = curMissionInSlot();
    if (!task) return;
    descriptionLbl->text = FillMissionText(task->FormatText, FormatN0(task->maxProgress), "%nb01");
    rewardLbl->text = std::to_string(task->reward);
    const MissionManager& manager = *MissionManager::Instance();
    rewardIcon->picture = task->typeReward == Mission::REWARD_GEMS ? manager.tokenSpr : manager.goldSpr;
    ShowProgress(*task, "/");
    // Exactly one of the two looks is active, chosen by the claim flag alone. A claimed slot
    // therefore hides its claim button along with the whole enabled look.
    enableMission->SetActive(!IsClaimed());
    disableMission->SetActive(IsClaimed());
}

void SlotMission::ShowProgress(const Mission& task, std::string_view separator) {
    curProgressLbl->text = fmt::format("{}{}{}", FormatN0(task.progress), separator, FormatN0(task.maxProgress));
    // The casts keep the fraction: 3 of 12 fills 0.25, where whole numbers would give 0. A
    // finished task fills the bar without dividing.
    progress->fillAmount = task.IsDone() ? 1 : static_cast<float>(task.progress) / static_cast<float>(task.maxProgress);
}

void SlotMission::ShowClaim(bool claimable) {
    claimPanel->SetActive(claimable);
    progressPanel->SetActive(!claimable);
}

void SlotMission::UpdateProgress() {
    Mission* task = curMissionInSlot();
    if (!task) return;
    const LocalStatisticsTracker& statistics = *LocalStatisticsTracker::Instance();
    const auto quest = static_cast<idQuest>(task->Id);
    int& saved = User().CurrentProcess()[slot];
    // The session's count can only raise the saved value, but the day's count replaces it, even by
    // a lower one, unless it is -1. Saved 4 and session 6 give 6; a day's count of 5 then makes it
    // 5, while -1 leaves 6. As `saved` is a reference, each step writes to the profile.
    saved = std::max(saved, statistics.sessionData.Progress(quest));
    if (const int today = statistics.trackingData.dialyMissionData.Progress(quest); today != -1) saved = today;
    task->progress = saved;
    LocalPlayerProfile::Instance()->SaveCommonData(false);
}

bool SlotMission::CheckDoneMission() {
    UpdateProgress();
    const Mission* task = curMissionInSlot();
    return task && task->IsDone();
}

bool SlotMission::CheckClaimMission() {
    const Mission* task = curMissionInSlot();
    if (!task) return false;
    // `CheckDoneMission` stands first so that the progress is refreshed even for a claimed slot;
    // `ShowProgress` below then draws the new number.
    const bool claimable = CheckDoneMission() && !IsClaimed();
    ShowClaim(claimable);
    if (!claimable) ShowProgress(*task, " / ");
    return claimable;
}

void SlotMission::ClaimRewardMission() {
    const Mission* task = curMissionInSlot();
    if (!task) return;
    UiSound::Play("sfxClaim");
    UITokenReward& reward = *UITokenReward::Instance();
    reward.InitReward(*task);
    // Straight through its element, as popups are: it joins neither the dialogs' list nor the back key's, and the back
    // key takes a visible reward all the same.
    if (UIElement* shown = UIElement::Find("Reward")) shown->Show();
    // Removing before adding keeps a single registration when the button is pressed again before
    // the reward is taken; otherwise the handler would be registered twice.
    reward.callback.Remove(this, &SlotMission::HandleClaimRewardMission);
    reward.callback.Add(this, &SlotMission::HandleClaimRewardMission);
}

void SlotMission::HandleClaimRewardMission() {
    UITokenReward::Instance()->callback.Remove(this, &SlotMission::HandleClaimRewardMission);
    // The flag is set before the checks and the redraw, because `CheckClaimMission` and
    // `ShowMisison` read it to decide what to show.
    User().ClaimMission()[slot] = true;
    LocalPlayerProfile::Instance()->SaveCommonData(false);
    MissionManager::Instance()->CheckFinishAllMission();
    MissionManager::Instance()->CheckNotify();
    ShowMisison();
}

void SlotMission::UpdateCountDown(const std::string& time) {
    timeCountDownLbl->text = time;
}
