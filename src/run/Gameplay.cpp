// The run's life up to its end: the scene's start, the menu, play and pause.

#include "run/Gameplay.h"

#include "ads/AdsManager.h"
#include "bonus/UFOObject.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/UiSound.h"
#include "engine/core/Time.h"
#include "engine/routines/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "foundation/pools/GameObjectPreloader.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/NumberText.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/DataInGame.h"
#include "run/HumanObject.h"
#include "run/PlayerRecord.h"
#include "run/RunLoadout.h"
#include "run/RunScore.h"
#include "run/RunThemes.h"
#include "run/forms/FormSwitcher.h"
#include "run/level/CollectableGroups.h"
#include "run/level/LevelStreamer.h"
#include "run/level/ObjectPlacer.h"
#include "run/level/RunTutorial.h"
#include "run/step/GameStep.h"
#include "run/step/RunSpeed.h"
#include "run/step/WorldScroll.h"
#include "services/InternetConntectionWatcher.h"
#include "services/analytics/TrackingManager.h"
#include "services/leaderboard/UILeaderBoardScrollViewAdapter.h"
#include "shell/BackBtnManager.h"
#include "shell/audio/MusicManager.h"
#include "shell/debug/UIPanelTestInfo.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/UIPopupToast.h"
#include "shell/dialogs/UISecondChance.h"
#include "shell/views/IngameView.h"
#include "shell/views/MainMenuView.h"
#include "shell/views/ViewManager.h"
#include "shop/boost/BoostControl.h"
#include "shop/buffs/StarterItemEntry.h"
#include "world/obstacles/HoleObject.h"
#include "world/obstacles/VehicleObject.h"

using namespace engine;

namespace {

constexpr float WARNING_LINGER_SECONDS = 0.5F;
constexpr int FIRST_LEADERBOARD_ROWS = 10;

void LiftBlackCover() {
    DialogManager::Instance()->HideDialog(DataInGame::Instance()->panelOverlay, /*showInstantly=*/true);
}

void ShowMissionTarget() {
    MissionTargetManager& missions = *MissionTargetManager::Instance();
    missions.timeCount = 0;
    missions.meterRun = 0;
    missions.ShowMissionTarget();
    missions.ShowIconMission();
    missions.UpdateIngameMissionProgress();
}

// Restarts the session data as well; the session time that is reported when the run closes for
// good is read from it.
void ReportRunStart() {
    TrackingManager::Instance()->sendTracking("Start Round");
    TrackingManager::Instance()->sendTrackingGAProgression(GAProgressionStatus::Start, "Round");

    LocalStatisticsTracker& statistics = *LocalStatisticsTracker::Instance();
    ++statistics.trackingData.playerData.numberSessionPlay;
    statistics.TriggerAction(CollectAction::PLAYER_PLAY_GAME, DateTime::UtcNow());
    statistics.sessionData.ResetSession();

    MissionTargetManager::Instance()->TriggerMission(MissionTrigger::RUN_S);
    MissionTargetManager::Instance()->TriggerMission(MissionTrigger::RUN_METER);
}

}  // namespace

// Defined here and not in the header, because the header only declares RunParts, and the
// unique_ptr that owns it needs the complete type to destroy it.
Gameplay::Gameplay() = default;
Gameplay::~Gameplay() = default;

void Gameplay::Describe(TypeInfo& type) {
    Component::Describe(type);
    // `m_playButton` is used without a null check as early as the first Reset(), so it has to be
    // filled in before Start().
    type.Field("m_mainCanvas", &Gameplay::m_mainCanvas)
        .Field("m_objectHolder", &Gameplay::m_objectHolder)
        .Field("m_starterItems", &Gameplay::m_starterItems)
        .Field("m_playButton", &Gameplay::m_playButton)
        .Handler("UpdateTimeScale", &Gameplay::UpdateTimeScale)
        .Handler("ResetGame", &Gameplay::ResetGame)
        .Handler("OnQuit", &Gameplay::OnQuit)
        .Handler("ChangeTheme", &Gameplay::ChangeTheme);
}

Gameplay* Gameplay::Instance() {
    return InstanceSlot<Gameplay>();
}

// The slot is set before the parts are gathered, so a part that asks for Instance() meanwhile gets
// this object. Parts() must not be used until Gather has returned, since `m_parts` is still null.
void Gameplay::OnCreate() {
    InstanceSlot<Gameplay>() = this;
    m_parts = RunParts::Gather(Owner());
}

void Gameplay::Start() {
    const DataInGame& widgets = *DataInGame::Instance();
    ingameView = &widgets.uIInGame->Owner().Require<IngameView>();
    scvLeaderBoard = widgets.scvLeaderBoard;
    widgets.btnLeaderBoard->onClick.Add(this, &Gameplay::ShowLeaderBoard);

    m_parts->placer.RefillBombs();
    m_parts->themes.LoadAllTheme();
    Reset();
    // Set before EnterGame(), because the callback that opens the menu consumes it, and lets the
    // menu check its own tutorial only that first time.
    isFirstStartGame = true;
    EnterGame();
}

// The world steps only in a running, unblocked run, but touches are read in every frame, also in
// the menu and in a pause.
void Gameplay::Update() {
    if (IsPlaying() && !m_bBusing) m_parts->step.OnGameStep();
    m_parts->step.ReadTouch();
}

void Gameplay::OnDisable() {
    Shared<Mixer>().SetPaused(true);
}

void Gameplay::OnAppPause(bool paused) {
    Shared<Mixer>().SetPaused(paused);
}

// Shared by Start() and Exit(). It leaves `m_bEnded` true, which EnterGame() relies on when it
// rebuilds the menu's horde and sets the time scale.
void Gameplay::Reset() {
    m_bEnded = true;
    m_bHasBuffCard = false;
    m_markStarterItems.assign(m_starterItems.size(), false);
    m_parts->tutorial.Reset();
    m_parts->loadout.HideBirds();
    // Anything that still needs the run's brains or coins must read them before this; Exit()
    // therefore records its result first.
    m_parts->score.m_brainCollected = 0;
    m_parts->score.m_goldCollected = 0;
    m_parts->forms.ReadLevels();
    m_parts->forms.Abandon();
    m_parts->streamer.ResetZones();
    m_parts->speed.m_realTunnelIdx = 0;
    m_parts->step.m_ufoObject->Owner().SetActive(false);
    m_playButton->SetActive(true);
    GetTheme(/*resetTheme=*/true);
}

void Gameplay::PutObjectsAway() {
    m_playButton->SetActive(false);
    m_parts->forms.Abandon();
    m_parts->step.m_ufoObject->Owner().SetActive(false);
    GameObjectPreloader::ClearAll();
    // Both lists point at objects that the pools have just taken back, so they are emptied
    // together with the pools. ResetGame() runs this whole method twice, once itself and once
    // through EnterGame(), so it has to bear repetition.
    m_parts->scroll.ForgetActiveObjects();
    m_initZombieList.clear();
}

void Gameplay::EnterGame() {
    m_parts->tutorial.Reset();
    RunTutorial::HideAllTut();
    m_parts->score.m_gameStatisticData.Reset();
    // The zone of the step reached: the active zone of that index while the step is within the list, and the same
    // round of zones as the run's beyond it, where the list has no entry.
    m_parts->speed.ShowZoneName(m_parts->streamer.ZoneOfStep(realTunnelIdx()));

    PutObjectsAway();
    // Spawn numbers start over together with the statistics cleared above, which use them to tell
    // holes and vehicles apart. Resetting only one of the two would mix up objects of different
    // runs.
    HumanObject::s_lastSpawnId() = 0;
    VehicleObject::s_lastSpawnId() = 0;
    HoleObject::s_lastSpawnId() = 0;
    m_parts->groups.Clear();
    m_parts->scroll.Reset();
    m_parts->streamer.Clear();
    m_parts->step.ResetClocks();

    UpdateEquippedHats();
    m_parts->loadout.ShowBirds();
    // Does nothing while a run plays. Start(), OnQuit() and ResetGame() all come here with
    // `m_bEnded` true, so the horde is built.
    CreateInitZombie();
    m_parts->score.SetGold(0);
    DataInGame::Instance()->txtHighScore->text = FormatN0(Player().LastHighestBrain());

    // The menu counts as paused, yet `m_bEnded` is still true here, so UpdateTimeScale() picks 1
    // and game time runs on. Clearing `m_bEnded` before that call would freeze it at 0.
    m_bPausing = true;
    m_bBusing = false;
    m_hasWinMission = false;
    UpdateTimeScale();
    ShowFirstScreen();
    CheckShowBanner();
}

// The tutorial run starts only if no run has been counted in this scene and the player's record
// does not have it as done; otherwise the menu opens. The work waits in callbacks until the view
// has been switched.
void Gameplay::ShowFirstScreen() {
    const auto startTutorial = [this] {
        // Counted at the start, so a player who leaves the tutorial halfway gets the menu and not
        // the tutorial again.
        ++isPlayGameCount;
        PlayGame(LiftBlackCover);
    };
    const auto openMenu = [this] {
        LiftBlackCover();
        BoostControl::Instance()->LoadBoost();
        if (std::exchange(isFirstStartGame, false)) MainMenuView::Instance()->CheckTut();
    };
    if (isPlayGameCount > 0 || Player().HasDoneTutorial()) {
        ViewManager::Instance()->SwitchView(ViewIndex::MainMenu, /*showInstantly=*/false, openMenu);
    } else {
        ViewManager::Instance()->SwitchView(ViewIndex::InGame, /*showInstantly=*/false, startTutorial);
    }
}

// Turns the waiting menu horde into a run. The flags of the last run are cleared here and not when
// it ends, because the second chance and the result still depend on them in between.
void Gameplay::PlayGame(const Action& callback) {
    UISecondChance::watchAds() = false;
    BackBtnManager::Instance()->isEndGame = false;
    ShowMissionTarget();
    MusicManager::Instance()->RunSoundIG();
    ingameView->ActivePauseButton(!m_bTutorialMode);
    if (!m_bTutorialMode) ingameView->ShowPanelTarget(1);
    CheckStatusMissionProgress();
    DataInGame::Instance()->warningIcon->SetActive(false);

    m_parts->loadout.ReleaseInitZombies();
    m_parts->step.m_rebornBuffDuration = 0;
    m_parts->streamer.BeginRun();

    bonusCheckMission = BonusType::None;
    m_hasWinMission = false;
    hasShowSecondChance = false;
    hasReborn = false;
    // From here on the record is out of date; Exit() or RecordResultBeforeExit() sets this again.
    m_resultRecorded = false;
    // With both of these false IsPlaying() becomes true, and the next Update() takes the run's
    // first step. The time scale is derived from them, so it is refreshed after they are written.
    m_bEnded = false;
    m_bPausing = false;
    m_bBusing = false;
    UpdateTimeScale();

    ReportRunStart();
    m_parts->placer.ScheduleNextDrop();
    if (auto* panel = UIPanelTestInfo::Existing()) panel->UpdateBonusTime(0);
    // Last, so that the tutorial's black cover is lifted from a run that is fully set up.
    if (callback) callback();
}

void Gameplay::OnPauseGame(bool b) {
    m_bPausing = b;
    if (b) MusicManager::Instance()->OffSFXBonus();
    UpdateTimeScale();
}

void Gameplay::ResumeFromIGM() {
    Shared<Mixer>().SetPaused(false);
    UiSound::Play("buttonClick");
    MusicManager::Instance()->RunSoundIG();
    MusicManager::Instance()->OnSFXBonus();
    OnPauseGame(false);
    DialogManager& dialogs = *DialogManager::Instance();
    dialogs.HideDialog(dialogs.FindDialog(DialogIndex::IGM), /*showInstantly=*/true);
}

void Gameplay::EndTutorial() {
    m_bTutorialMode = false;
    ++isPlayGameCount;
    m_parts->placer.RestartDropClock();
    Player().SetHasDoneTutorial(true);
}

// The exchange makes a second call do nothing. It also sets `m_bEnded` before EnterGame(), which
// would otherwise keep a running horde and not build the menu's. Exit() is bypassed, so no result
// is recorded.
void Gameplay::OnQuit() {
    if (!std::exchange(m_bEnded, true)) EnterGame();
}

// Gives 0 only for a run that is paused and not over; an ended one gets 1 even with `m_bPausing`
// set. Nothing calls this by itself when a flag changes, so whoever writes one of the two must
// call it.
void Gameplay::UpdateTimeScale() {
    Time::SetScale(m_bPausing && !m_bEnded ? 0 : 1);
}

void Gameplay::CheckStatusMissionProgress() const {
    ingameView->ShowMissionProgress(!m_bTutorialMode);
}

void Gameplay::CheckShowBanner() const {
    ViewManager::Instance()->ToggleAdsBanner();
    DialogManager::Instance()->ToggleAdsBanner();
    AdsManager::Instance()->ShowBanner();
}

void Gameplay::ShowLeaderBoard() {
    // Ignores the button while the menu's tutorial has a dialog up.
    if (const MainMenuView& menu = *MainMenuView::Instance(); menu.IsHaveTut() && menu.IsVisibleDialogTut()) return;
    InternetConntectionWatcher::Instance()->CheckInternetImmediatelyNoPing([this](bool reachable) {
        DialogManager& dialogs = *DialogManager::Instance();
        if (!reachable) {
            dialogs.ShowDialog(DialogIndex::PopUp);
            UIPopupToast::Instance()->ShowPopup(
                "There is no internet connection! Please check the connection and try again!");
            return;
        }
        scvLeaderBoard->GetLeaderBoardFromServer(FIRST_LEADERBOARD_ROWS);
        // The list is opened by the loading popup's callback, after the request for the rows has
        // gone out.
        const auto showList = [&dialogs] { dialogs.ShowDialog(DialogIndex::Leaderboard); };
        dialogs.ShowDialog(DialogIndex::LoadingPopup, showList, /*isShowInstance=*/true);
        // The exchange answers true on the first opening, which skips the scroll; every later one
        // returns to the top.
        if (!std::exchange(isFirstOpenLeaderboard, false)) scvLeaderBoard->ScrollToTop();
    });
}

void Gameplay::ShowWarningMovingCar() {
    DataInGame::Instance()->warningIcon->SetActive(true);
}

void Gameplay::HideWarningMovingCar() {
    Object* icon = DataInGame::Instance()->warningIcon;
    // Without this check, each call with the icon already off would start another delay.
    if (!icon->IsActiveSelf()) return;
    Tween::Delay(icon, WARNING_LINGER_SECONDS, [icon] { icon->SetActive(false); });
}
