// How a run ends, is revived and is left.

#include "ads/AdsManager.h"
#include "bonus/UFOObject.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/UtilityHandler.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/DataInGame.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "run/RunLoadout.h"
#include "run/RunScore.h"
#include "run/forms/FormSwitcher.h"
#include "run/level/LevelStreamer.h"
#include "run/level/ObjectPlacer.h"
#include "run/level/RunTutorial.h"
#include "run/step/GameStep.h"
#include "run/step/WorldScroll.h"
#include "services/analytics/TrackingManager.h"
#include "shell/BackBtnManager.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/SimpleSoundManager.h"
#include "shell/debug/UIPanelTestInfo.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/UIResult.h"
#include "shell/dialogs/UISecondChance.h"
#include "shell/views/IngameView.h"
#include "shell/views/ViewManager.h"
#include "shop/boost/BoostControl.h"

using namespace engine;

namespace {

constexpr float REBORN_PROTECTION_SECONDS = 2;
/// A map position out of sight.
constexpr Vec2 UFO_START{-3, 2.5F};

MissionInfo& Target() {
    return *MissionTargetManager::Instance()->CurrentMissionTarget();
}

// `currentTarget` is the target being worked on, counted from 1: at 1 no star is reached, at 3 two
// are.
int StarsReached() {
    return Target().currentTarget - 1;
}

void HideAtOnce(DialogIndex dialog) {
    DialogManager::Instance()->HideDialog(DialogManager::Instance()->FindDialog(dialog), /*showInstantly=*/true);
}

void ShowResult() {
    DialogManager& dialogs = *DialogManager::Instance();
    dialogs.Find<UIResult>(DialogIndex::Result).currentMissionFailed = &Target();
    dialogs.ShowDialog(DialogIndex::Result);
    AdsManager::Instance()->ShowInterstitial(/*force=*/true);
}

void ReportSessionTime() {
    const TimeSpan time = LocalStatisticsTracker::Instance()->sessionData.GetSessionEndTime();
    Log::Info("Session Time: " + UtilityHandler::ToReadableString(time));
    TrackingManager::Instance()->sendTracking(fmt::format("Mission {} Target {} Time", Target().id, StarsReached()),
                                              static_cast<int>(time.TotalSeconds()));
}

}  // namespace

// In the tutorial and in god mode a run cannot end: the horde is revived on the spot, and
// `m_bEnded` stays false. Otherwise the exchange lets one call through for each ending. OnReborn()
// clears the flag, so the horde can die again, and that second death closes the run, because
// `hasShowSecondChance` stays set until the next PlayGame().
void Gameplay::EndGame(bool /*bWin*/) {
    if (m_bTutorialMode || IsGodMode()) {
        OnReborn(m_bTutorialMode ? m_parts->tutorial.RebornCount() : 1);
        return;
    }
    if (std::exchange(m_bEnded, true)) return;
    // First, because the ad that may follow holds the time, and gives back the scale that it found.
    UpdateTimeScale();
    if (std::exchange(hasShowSecondChance, true)) {
        EndForGood();
    } else {
        OfferSecondChance();
    }
}

void Gameplay::OfferSecondChance() {
    BoostControl::Instance()->SaveBoost();
    DialogManager& dialogs = *DialogManager::Instance();
    const int lost = std::exchange(countZombieDeath, 0);
    // Half of the loss, rounded down, but at least one: 7 lost offers 3, and 1 lost offers 1. The
    // count is emptied by the exchange, so a later loss starts from 0.
    dialogs.Find<UISecondChance>(DialogIndex::Second_Chance).SetZombieAmountReborn(std::max(lost / 2, 1));
    // A finished mission, or a player who is already leaving, gets no offer; only the bonus sound
    // is stopped then.
    if (!Target().isFinish && !isBackFromIGM) {
        dialogs.ShowDialog(DialogIndex::Second_Chance);
        SimpleSoundManager::Instance()->PlayMusic(GameDefine::SOUND_EVENT::timerMusic, false, false);
    }
    MusicManager::Instance()->StopSoundBonus();
}

void Gameplay::EndForGood() {
    ReportSessionTime();
    if (Target().isFinish) return;
    MusicManager& music = *MusicManager::Instance();
    music.StopSoundBonus();
    // With a star, the run is not exited here: the notice leads on to the win dialog. Without one,
    // the result is recorded at once and shown.
    if (StarsReached() > 0) {
        // Leaving by the pause dialog has put that notice up already.
        if (!isBackFromIGM) ShowReachedTargets();
        return;
    }
    music.MuteAll();
    music.RunSoundResult();
    Exit();
    ShowResult();
}

void Gameplay::ShowReachedTargets() {
    const auto showWinDialog = [] {
        DialogManager::Instance()->ShowDialog(DialogIndex::FadeWin, {}, /*isShowInstance=*/true);
        AdsManager::Instance()->ShowInterstitial(/*force=*/true);
    };
    ingameView->ShowNotify(showWinDialog, fmt::format("YOU REACHED {} TARGET", StarsReached()));
}

// Serves both a run that goes on, as in the tutorial, and one that ended and was given a second
// chance. The horde itself is brought by the UFO, after any form has been closed.
bool Gameplay::OnReborn(int birdReborn, bool bInvisible) {
    if (birdReborn == -1) birdReborn = m_parts->loadout.BaseHordeSize();
    if (currentBonusType() != BonusType::None) OnEndBonus();
    bonusCheckMission = BonusType::None;

    // A run that never ended keeps its picture: the world moves to where the view has drifted.
    if (IsPlaying()) {
        m_parts->scroll.QuerryAndChop(stuckWeight());
        m_parts->streamer.NoteShift(stuckWeight());
    }
    if (m_bTutorialMode) m_parts->tutorial.OnReborn();
    m_parts->scroll.Recentre();
    m_parts->step.m_rebornBuffDuration = REBORN_PROTECTION_SECONDS;
    // Cleared only now, because the IsPlaying() test above must still see whether the run had
    // ended.
    m_bEnded = false;

    UFOObject& ufo = *m_parts->step.m_ufoObject;
    ufo.Setup(birdReborn, /*spawnCount=*/1, bInvisible);
    ufo.SetMapPos(UFO_START);
    if (!m_bTutorialMode) m_parts->streamer.MakeSafeNextArea();
    hasReborn = true;
    return true;
}

// The order matters: the result is recorded and the brains are copied before Reset() sets the
// counters to 0. The copy is what the tracking calls below send.
void Gameplay::Exit() {
    m_resultRecorded = true;
    m_parts->score.RecordResult();
    const int brains = m_parts->score.m_brainCollected;
    // A run without a star gets its best score from the result dialog.
    if (StarsReached() > 0 && brains > Player().LastHighestBrain()) Player().SetLastHighestBrain(brains);
    Reset();

    BoostControl::Instance()->SaveBoost();
    BackBtnManager::Instance()->RemoveLstBack(DataInGame::Instance()->uIInGame);
    HideAtOnce(DialogIndex::Second_Chance);
    TrackingManager::Instance()->sendTrackingGAProgression(GAProgressionStatus::Complete, "Round", brains);
    TrackingManager::Instance()->sendTracking("Complete Round", brains);

    LocalStatisticsTracker& statistics = *LocalStatisticsTracker::Instance();
    statistics.Save();
    LoggerUtils::Log(statistics.sessionData.InfoString());
    LoggerUtils::Log(statistics.trackingData.dialyMissionData.InfoString());
}

void Gameplay::RecordResultBeforeExit() {
    // Does nothing after an exit or an earlier call, as the flag is already true. Exit() itself
    // does not ask the flag and records in any case.
    if (!std::exchange(m_resultRecorded, true)) m_parts->score.RecordResult();
}

// Exit() ends in a reset state with `m_bEnded` true, and EnterGame() builds the menu on that, so
// the two cannot be swapped.
void Gameplay::ResetGame() {
    MissionTargetManager& missions = *MissionTargetManager::Instance();
    missions.timeCountBonus = 0;
    missions.isStop = true;
    missions.mCurrentMissionTarget = 1;
    m_parts->placer.RefillBombs();
    PutObjectsAway();
    Exit();
    if (!Target().isFinish) missions.UpdateIngameMissionProgress();
    EnterGame();
    // Only after EnterGame(), which needs it true. `m_bPausing` is set by then, so IsPlaying()
    // stays false in the menu.
    m_bEnded = false;
    // Left set, it would deny the next run its second chance.
    isBackFromIGM = false;
    if (auto* panel = UIPanelTestInfo::Existing()) panel->ShowInfo();
}

void Gameplay::BackFromIGM() {
    Shared<Mixer>().SetPaused(false);
    ingameView->RestartPos();
    // The run is not over yet, and with a star it is not reset below either. If the horde dies
    // meanwhile, this flag keeps EndGame() from offering a second chance or putting the notice up
    // twice.
    isBackFromIGM = true;
    MusicManager::Instance()->StopSoundBonus();
    OnPauseGame(false);
    MusicManager::Instance()->RunSoundResult();
    HideAtOnce(DialogIndex::IGM);
    if (StarsReached() > 0) return ShowReachedTargets();

    // In this order, because the menu sets the time scale, which the result's ad then holds.
    ResetGame();
    ShowResult();
}
