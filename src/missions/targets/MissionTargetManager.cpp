/*
 * Turns the events of a run into progress on the current target, shows it on the HUD and awards
 * the stars. `TriggerMission` is the way in: some triggers add to the progress at once, while
 * those for time and distance start a routine that ticks until `isStop` is set. Both lead to
 * `DoMission`, which writes the new total into the target and calls `UpdateIngameMissionProgress`;
 * this redraws the HUD and calls `AwardStar` when the threshold is reached. A refresh goes through
 * `ResetMission`, which counts the old target, has `MissionDataManager` choose another and redraws
 * the views.
 */
#include "missions/targets/MissionTargetManager.h"

#include "ads/AdsManager.h"
#include "engine/audio/UiSound.h"
#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/targets/MissionDataManager.h"
#include "run/Gameplay.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/debug/UIPanelTestInfo.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/FadeWinDialog.h"
#include "shell/dialogs/IGMDialog.h"
#include "shell/views/IngameView.h"
#include "shell/views/MainMenuView.h"
#include "shell/views/ViewManager.h"

using namespace engine;

namespace {

// Seconds.
constexpr float TICK = 1;
constexpr float PROGRESS_GLIDE = 1;
// The length of one half of a swell: growing and shrinking together take 1 second.
constexpr float STAR_SWELL = 0.5F;
constexpr float WIN_NOTICE_DELAY = 1;
constexpr float NO_DEATH_WINDOW = 5;

// Scales.
constexpr float STAR_PEAK = 2;
constexpr float CHEST_PEAK = 1.5F;

MissionDataManager& missionData() {
    return *MissionDataManager::Instance();
}

IngameView& ingameView() {
    return ViewManager::Instance()->Find<IngameView>(ViewIndex::InGame);
}

MainMenuView& menuView() {
    return ViewManager::Instance()->Find<MainMenuView>(ViewIndex::MainMenu);
}

// False without a run as well, so the ticks that ask this simply do not count while there is none.
bool IsHordeRunning() {
    const Gameplay* run = Gameplay::Instance();
    return run && run->IsPlaying() && run->CountZombie() > 0 && !run->m_bBusing;
}

bool IsInFormOf(const MissionInfo& target) {
    return target.bonusType == Gameplay::Instance()->bonusCheckMission;
}

void ShowCount(const MissionInfo& target, int count) {
    const IngameView& hud = ingameView();
    hud.currentDoing->text = std::to_string(count);
    // The text gives what is left to the current star: a threshold of 50 and a count of 20 show
    // 30.
    hud.detailMission->text = FillMissionText(target.shorcutDetail, target.Threshold(target.currentTarget) - count);
}

/// Grows an object to `peak`, calls `atPeak` and shrinks it back.
void Swell(Object& object, float peak, Action atPeak = {}, Action done = {}) {
    // The callbacks are copied into the tween because they are called after this function has
    // returned. The object is held by reference and has to outlive both halves.
    Tween::Scale(object, peak, STAR_SWELL).SetEase(Ease::OutBack).OnComplete([&object, atPeak, done] {
        if (atPeak) atPeak();
        Tween::Scale(object, 1, STAR_SWELL).SetEase(Ease::InOutBack).OnComplete(done);
    });
}

void AnnounceWin() {
    // The player can leave through the pause dialog just as the last star falls; that run is closed already.
    if (DialogManager::Instance()->IsVisible(DialogIndex::FadeWin)) return;
    SimpleSoundManager::Instance()->PlayMusic(GameDefine::SOUND_EVENT::Complete_Mission, true, false);
    const auto showWin = [] {
        Gameplay::Instance()->EndMission();
        DialogManager::Instance()->ShowDialog(DialogIndex::FadeWin, {}, /*isShowInstance=*/true);
        AdsManager::Instance()->ShowInterstitial(/*force=*/true);
    };
    ingameView().ShowNotify(showWin, "ALL TARGET HAS BEEN REACHED!");
}

}  // namespace

void MissionTargetManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = MissionTargetManager;
    type.Field("numberMonsterMissionType2", &Self::numberMonsterMissionType2).Field("missionIcon", &Self::missionIcon);
    type.Handler("CheatDone1Target", &Self::CheatDone1Target).Handler("CheatDoneAllTarget", &Self::CheatDoneAllTarget);
}

MissionInfo* MissionTargetManager::CurrentMissionTarget() const {
    return missionData().currentMissionInfo;
}

void MissionTargetManager::SetCurrentMissionTarget(MissionInfo* target) const {
    missionData().currentMissionInfo = target;
}

const std::vector<int>& MissionTargetManager::DiffGroupMisison() const {
    return missionData().groupDiffMission;
}

void MissionTargetManager::TriggerMission(MissionTrigger trigger, const TriggerData& data) {
    const MissionInfo* target = CurrentMissionTarget();
    // An event counts for the target that asks for it and for no other, and nothing counts in the
    // tutorial.
    if (!target || trigger != target->Trigger() || Gameplay::Instance()->m_bTutorialMode) return;
    // Must be cleared before a routine starts, or it would end after its first tick.
    isStop = false;

    using enum MissionTrigger;
    switch (trigger) {
        case RUN_METER: StartCounting(RunMeter()); break;
        case RUN_LESS_METER: StartCounting(RunLessMeter()); break;
        case RUN_S: StartCounting(RunCountTime()); break;
        case RUN_S_LESS: StartCounting(RunLessTime()); break;
        case RUN_S_BONUS:
            // The form is compared when the event comes; in another form the counting does not
            // start at all.
            if (IsInFormOf(*target)) StartCounting(RunBonus());
            break;
        case COLL_COIN:
        case COLL_COIN_BONUS:
        case COLL_COIN_ANY_BONUS:
        case COLL_COIN_PERFECT:
            // The event carries the number of coins, which is added in one step. Data of another
            // kind is ignored.
            if (const int* coins = std::get_if<int>(&data); coins && Counts(trigger)) DoMission(target->doing + *coins);
            break;
        case GET_MONSTER_NODIE_S: WatchNoDeathWindow(data); break;
        default:
            if (Counts(trigger)) DoMission(target->doing + 1);
    }
}

bool MissionTargetManager::Counts(MissionTrigger trigger) const {
    const bool inAnyForm = Gameplay::Instance()->bonusCheckMission != BonusType::None;
    using enum MissionTrigger;
    switch (trigger) {
        case GET_MONSTER_BONUS: return isGetMonsterBonus;
        case COLL_COIN_BONUS: return isColCoinBonus && IsInFormOf(*CurrentMissionTarget());
        case COLL_COIN_ANY_BONUS: return inAnyForm;
        case COLL_COIN_PERFECT: return !inAnyForm;
        // The order of the enum decides here: a trigger placed after `DESTROY_VEHICLE` does not
        // count unless it has a case above.
        default: return trigger <= DESTROY_VEHICLE;
    }
}

// Stopping the old routines first keeps a repeated trigger from leaving two counts running, which
// would add each second twice. It stops this component's other routines too.
void MissionTargetManager::StartCounting(Routine counting) {
    StopAllRoutines();
    StartRoutine(std::move(counting));
}

// `hordeIsBig` is read anew at each tick, so a change during the run takes effect; it has to
// outlive the routine, and null means no condition. `isStop` is tested after the tick, so a stop
// during the wait still lets that tick through.
Routine MissionTargetManager::CountSeconds(void (MissionTargetManager::*tick)(), const bool* hordeIsBig) {
    do {
        co_await Seconds{TICK};
        if (!hordeIsBig || *hordeIsBig) {
            (this->*tick)();
        } else {
            co_await NextFrame{};
        }
    } while (!isStop);
}

void MissionTargetManager::AddSecond() {
    // The seconds are kept in `timeCount` and replace the progress, so a second in which no horde
    // runs is simply not added.
    if (IsHordeRunning()) DoMission(++timeCount);
}

void MissionTargetManager::AddDistance() {
    if (!IsHordeRunning()) return;
    // The speed at the tick stands for the whole second. The sum keeps its fraction, so rounding
    // does not pile up: two ticks at 7.5 give 7 and then 15, not 14.
    meterRun += Gameplay::Instance()->GetCurrenMoveXSpeed() * TICK;
    DoMission(static_cast<int>(meterRun));
}

void MissionTargetManager::AddSecondInForm() {
    const Gameplay* run = Gameplay::Instance();
    // Seconds in the form add up over several spells, since leaving it pauses the count without
    // resetting it.
    if (run && run->IsPlaying() && isOnBonus && IsInFormOf(*CurrentMissionTarget())) DoMission(++timeCountBonus);
}

void MissionTargetManager::WatchNoDeathWindow(const TriggerData& data) {
    if (!isCountGainMonster) return;
    const DateTime* opened = std::get_if<DateTime>(&data);
    // A time more than 5 seconds back closes the window at once, without waiting for the routine.
    if (opened && (DateTime::UtcNow() - *opened).TotalSeconds() > NO_DEATH_WINDOW) isCountGainMonster = false;
    StartRoutine(CloseNoDeathWindow());
}

Routine MissionTargetManager::CloseNoDeathWindow() {
    co_await Seconds{NO_DEATH_WINDOW};
    isCountGainMonster = false;
}

// Takes the new total, not an increment.
void MissionTargetManager::DoMission(int value) {
    missionData().DoMission(value);
    UpdateIngameMissionProgress();
}

// Progress beyond a threshold carries over to the next star. With thresholds 10, 20 and 30, a
// total of 25 awards the first star, comes back here through `AwardStar`, awards the second and
// stops at 25 of 30. For the last star there is nothing to carry over to, so the surplus is cut
// before it is shown.
void MissionTargetManager::UpdateIngameMissionProgress() {
    MissionInfo& target = *CurrentMissionTarget();
    if (target.currentTarget == MissionInfo::STARS) target.doing = std::min(target.doing, target.target3);
    ShowProgress(target);
    // `currentTarget` stays 3 after the last star, so `isFinish` is what keeps that star from
    // being awarded again.
    if (target.doing >= target.Threshold(target.currentTarget) && !target.isFinish) AwardStar(target);
}

void MissionTargetManager::ShowProgress(const MissionInfo& target) {
    // An earlier roll would otherwise go on writing its older numbers over the new ones.
    m_countUp.Stop();
    if (target.Trigger() == MissionTrigger::RUN_METER || target.Trigger() == MissionTrigger::RUN_LESS_METER) {
        // Distance comes in leaps of a second, which the counter rolls through.
        const auto show = [this, &target](float distance) {
            // Remembering the distance on display lets the next roll start where this one was
            // stopped.
            val = distance;
            ShowCount(target, static_cast<int>(distance));
        };
        // Shown at once, since the star may have changed and with it the amount left. From 12
        // shown and 20 reached, the counter then rolls from 12 to 20 within a second.
        show(val);
        m_countUp =
            Tween::Value(this, val, static_cast<float>(target.doing), PROGRESS_GLIDE, show).SetEase(Ease::Linear);
    } else {
        ShowCount(target, target.doing);
    }

    IngameView& hud = ingameView();
    const int goal = target.Threshold(target.currentTarget);
    hud.detailPreview->text = FillMissionText(target.detailProgress, goal);
    const float share = static_cast<float>(target.doing) / static_cast<float>(goal);
    Tween::To(hud.progressPreview, hud.progressPreview->fillAmount, share, PROGRESS_GLIDE);
    hud.CalPosPercentProgress(goal);
}

void MissionTargetManager::AwardStar(MissionInfo& target) {
    // Kept in a copy, because `currentTarget` moves on further down.
    const int star = target.currentTarget;
    const bool isLast = star == MissionInfo::STARS;
    IngameView& hud = ingameView();
    LocalStatisticsTracker& statistics = *LocalStatisticsTracker::Instance();

    ++statistics.trackingData.playerData.maxScore;
    statistics.sessionData.TriggerCompleteMissionStar(star);
    if (UIPanelTestInfo* debugPanel = UIPanelTestInfo::Existing()) debugPanel->UpdateStarTime(star);
    // The reward of the higher star replaces that of the lower one; the two are not added.
    target.reward = target.RewardOf(star);
    FadeWinDialog& winDialog = DialogManager::Instance()->Find<FadeWinDialog>(DialogIndex::FadeWin);
    winDialog.currentTarget = star;
    // The chest may still be the golden one of an earlier win.
    if (star == 1) hud.iconChest->picture = hud.oldChest;
    AnimStar(*hud.starLst[star - 1], *hud.iconChest, isLast ? hud.goldChest : hud.oldChest);

    if (isLast) {
        Time::SetScale(1);
        target.isFinish = true;
        // The run is over, and a quit replaces a finished target: its reward must not wait for the notice.
        winDialog.Award(target);
        // This counter goes back to the first star, while the target's own `currentTarget` stays
        // at the last.
        mCurrentMissionTarget = 1;
        Tween::Delay(this, WIN_NOTICE_DELAY, AnnounceWin);
        return;
    }
    // Must go up before `UpdateIngameMissionProgress` runs again, or the same star would be
    // awarded without end.
    mCurrentMissionTarget = target.currentTarget = star + 1;
    hud.ShowPanelTarget(target.currentTarget);
    UpdateIngameMissionProgress();
}

void MissionTargetManager::AnimStar(Object& target, Image& chest, const Picture* spriteChest) {
    // Set before the star becomes active, so that it does not appear at full size before it grows.
    target.scale = Vec2{0};
    target.SetActive(true);
    Swell(target, STAR_PEAK);

    Object* light = ingameView().light;
    // Two stars can fall in one update, so the chest may still be in the middle of a swell; it
    // starts again from its normal size.
    chest.Owner().scale = Vec2{1};
    light->SetActive(true);
    // The picture changes at the peak, and the light goes out when the chest is back to its normal
    // size.
    Swell(
        chest.Owner(), CHEST_PEAK, [&chest, spriteChest] { chest.picture = spriteChest; },
        [light] { light->SetActive(false); });
}

void MissionTargetManager::ShowMissionTarget() {
    const MissionInfo* target = CurrentMissionTarget();
    if (!target) {
        LoggerUtils::LogError("Not load mission");
        return;
    }
    const UIMissionTarget& frame = menuView().missionTarget;
    frame.typeName->text = target->typeName;
    frame.description->text = FillMissionText(target->detailDescript, target->Threshold(target->currentTarget));
    frame.costRefresh->text = std::to_string(REFRESH_COST);
    // This runs each time a target is shown. Without the removal the listeners would add up, and
    // one click would refresh and charge several times.
    frame.refreshBtn->onClick.RemoveAllListeners();
    frame.refreshBtn->onClick.Add(this, &MissionTargetManager::RefreshMission);

    const auto& stars = ingameView().starLst;
    // Lights the stars before the one being worked for: with `currentTarget` 2, just the first.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < target->currentTarget - 1);
}

const Picture* MissionTargetManager::CurrentIcon() const {
    const MissionInfo* target = CurrentMissionTarget();
    if (!target) return nullptr;
    // The slash makes the whole last part of the picture's name match: "coin" finds "icons/coin"
    // but not "icons/goldcoin". A picture whose name has no slash is not found.
    const std::string ending = "/" + target->nameIcon;
    const auto found =
        std::ranges::find_if(missionIcon, [&](const Picture* icon) { return icon->name.ends_with(ending); });
    return found == missionIcon.end() ? nullptr : *found;
}

void MissionTargetManager::ShowIconMission() {
    const Picture* icon = CurrentIcon();
    // With no matching picture the views keep the icon they had.
    if (!icon) return;
    const IngameView& hud = ingameView();
    for (Image* image : {DialogManager::Instance()->Find<IGMDialog>(DialogIndex::IGM).iconMission, hud.iconMission}) {
        image->picture = icon;
        image->SetNativeSize();
    }
    hud.iconTarget->picture = icon;
    menuView().iconMission->picture = icon;
}

void MissionTargetManager::RefreshMission() {
    UiSound::Play("sfxPurchase");
    UserData& user = LocalPlayerProfile::Instance()->gameData();
    // Gems equal to the cost are enough. With fewer, the token dialog opens and both the target
    // and the gems stay as they are.
    if (user.gem() < REFRESH_COST) {
        DialogManager::Instance()->ShowDialog(DialogIndex::Trigger_Token);
        return;
    }
    ResetMission(false);
    user.SetGem(user.gem() - REFRESH_COST);
}

void MissionTargetManager::ResetMission(bool isRefreshMission) {
    // Must come before the new target is made, as it raises the counters of the group being left.
    missionData().AdvanceCurrentGroup();
    CreateMissionTarget(isRefreshMission);
    ingameView().ResetAniMission();
}

void MissionTargetManager::CreateMissionTarget(bool isRefreshBtn) {
    // Must come before the HUD is updated: the distance counter rolls from `val`, and would
    // otherwise start at the old target's distance.
    ClearCounters();
    missionData().ReplaceCurrentTarget(isRefreshBtn);
    ShowMissionTarget();
    ShowIconMission();
    UpdateIngameMissionProgress();
}

// Starts the same target over. Neither the views nor the store are updated here.
void MissionTargetManager::RebootMission() {
    ClearCounters();
    missionData().ReBootMission();
}

void MissionTargetManager::ClearCounters() {
    // The roll writes `val` at each step, so it has to stop before `val` is cleared. Routines that
    // count are not stopped here; they go on from zero.
    m_countUp.Stop();
    val = meterRun = 0;
    timeCount = timeCountBonus = 0;
    isCountGainMonster = isRunLessMeter = isRunLessTime = isGetMonsterBonus = isColCoinBonus = false;
}

void MissionTargetManager::CheatDone1Target() {
    const MissionInfo& target = *CurrentMissionTarget();
    // Setting the progress to the exact threshold sends it down the usual path, so the star brings
    // its statistics and animation with it.
    if (!target.isFinish) DoMission(target.Threshold(target.currentTarget));
}

void MissionTargetManager::CheatDoneAllTarget() {
    const MissionInfo& target = *CurrentMissionTarget();
    // One call is enough for the stars still missing, as `UpdateIngameMissionProgress` and
    // `AwardStar` call each other until the last one is awarded.
    if (target.doing < target.target3) DoMission(target.target3);
}
