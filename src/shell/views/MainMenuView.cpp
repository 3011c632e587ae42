/*
 * Runs the menu between runs: its buttons open dialogs or start the run, and a finished mission
 * target is closed with an animation. Start looks the buttons up by name through ViewManager,
 * whose ShowNewView later fires OnShow and so reaches OfferAd. The animation is one chain of
 * callbacks: StatusStarFrame(true) sets the stars, FlyStarsFrom sends them off one by one,
 * ChangeMission swaps the target while its frame is slid away, and StatusStarFrame(false) uncovers
 * the menu. CountFinishedMission may raise canShowRate on the way, and Play then refuses to start
 * a run until the flag is cleared.
 */
#include "shell/views/MainMenuView.h"

#include "engine/audio/UiSound.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/player/LocalPlayerProfile.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "missions/fortune/FortuneStartDialog.h"
#include "missions/rewards/DailyGiftManager.h"
#include "missions/targets/MissionDataManager.h"
#include "missions/targets/MissionInfoDialog.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/Gameplay.h"
#include "run/PlayerRecord.h"
#include "run/horde/ZombieObject.h"
#include "shell/audio/MusicManager.h"
#include "shell/audio/SFXManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/RunEnding.h"
#include "shell/views/ViewManager.h"
#include "shop/UIShop.h"
#include "shop/boost/BoostControl.h"
#include "shop/buffs/UIBuff.h"
#include "shop/hats/HatLists.h"
#include "shop/upgrades/UIUpgradeShopScrollViewAdapter.h"

using namespace engine;

namespace {

// The highest gift index at which the button still shows: index 2 keeps it, index 3 hides it.
constexpr int LAST_DAILY_GIFT = 2;
constexpr float STAR_SWELL = 2;
constexpr float STAR_SWELL_SECONDS = 0.5F;
constexpr float STAR_FLIGHT_SECONDS = 0.3F;
constexpr float FRAME_SLIDE_SECONDS = 0.5F;
constexpr int TEST_HORDE_STEP = 10;
constexpr int TEST_GEMS = 10000;

// Held outside the menu object, so that the two static getters can hand out the hooks without a
// menu instance.
struct TutorialHooks {
    Event<> onPressShop;
    Event<> onPressUpgrade;
};

DialogManager& Dialogs() {
    return *DialogManager::Instance();
}

/// A list starts at its top by itself; from its second opening on it has to be taken there.
void RewindUnlessFirstOpening(UIShop& shop, bool& isFirstOpening) {
    // The exchange reads the flag and clears it in one step. The first call finds true and skips
    // the reset; later calls find false and rewind, unless something sets the flag again.
    if (!std::exchange(isFirstOpening, false)) shop.ResetScrollRect();
}

// Moves x alone, so the y of the target place has no effect on the slide.
Tween SlideTo(Object& frame, const Object& place) {
    return Tween::To(&frame, frame.position.x, place.position.x, FRAME_SLIDE_SECONDS);
}

}  // namespace

void MainMenuView::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = MainMenuView;
    type.Field("numberMissionShowRate", &Self::numberMissionShowRate).Field("btnDailyGift", &Self::btnDailyGift);
    type.Field("dailyGift", &Self::dailyGift).Field("iconNotify", &Self::iconNotify);
    type.Field("panelStatus", &Self::panelStatus).Field("missionTarget", &Self::missionTarget);
    type.Field("iconMission", &Self::iconMission).Field("uiBuff", &Self::uiBuff);
    type.Field("fortuneStart", &Self::fortuneStart).Field("BotButton", &Self::BotButton);
    type.Field("initZombie", &Self::initZombie).Field("btnInfoMission", &Self::btnInfoMission);
    type.Field("panelAniMission", &Self::panelAniMission).Field("refeshBtn", &Self::refeshBtn);
    type.Field("starFrame", &Self::starFrame).Field("stars", &Self::stars).Field("chestIcon", &Self::chestIcon);
    type.Field("oldChest", &Self::oldChest).Field("goldChest", &Self::goldChest);
    type.Field("leaderboardRect", &Self::leaderboardRect).Field("effectLeaderboard", &Self::effectLeaderboard);
    type.Field("frameMission", &Self::frameMission).Field("startPosFrameMission", &Self::startPosFrameMission);
    type.Field("showPosFrameMission", &Self::showPosFrameMission);
    type.Field("endPosFrameMission", &Self::endPosFrameMission);
    type.Handler("Play", &Self::Play).Handler("TestAnimStar", &Self::TestAnimStar);
    type.Handler("InitZombieCountWhenStart", &Self::InitZombieCountWhenStart);
    type.Handler("CheatDiamond", &Self::CheatDiamond);
}

Event<>& MainMenuView::OnPressShop() {
    return Shared<TutorialHooks>().onPressShop;
}

Event<>& MainMenuView::OnPressUpgrade() {
    return Shared<TutorialHooks>().onPressUpgrade;
}

void MainMenuView::Start() {
    // CountFinishedMission divides by this rate, so a zero has to be stopped here.
    if (numberMissionShowRate <= 0) throw Error("{}: numberMissionShowRate must be positive", Owner().Path());
    if (Player().IndexDailyGift() > LAST_DAILY_GIFT) btnDailyGift->SetActive(false);

    // Looks in the button list that ViewManager::Init gathers, so a button missing from that list
    // gives null and gets no handler. Listeners added earlier at run time are dropped first, which
    // leaves a single one per click.
    const auto bind = [this](std::string_view name, void (MainMenuView::*handler)() = nullptr) {
        Button* button = ViewManager::Instance()->FindButton(name);
        if (button && handler) {
            button->onClick.RemoveAllListeners();
            button->onClick.Add(this, handler);
        }
        return button;
    };
    settingBtn_P = bind("btn_settings", &MainMenuView::ShowSetting);
    shopBtn_P = bind("btn_shop", &MainMenuView::ShowShopHat);
    dailyGiftBtn_P = bind("btn_daily_gift", &MainMenuView::ShowDailyGift);
    upgradeBtn_P = bind("btn_upgrade", &MainMenuView::ShowShopUpgrade);
    spinBtn = bind("btn_spin", &MainMenuView::ShowFortune);
    // Without a handler, bind only stores the pointer and leaves the button's listeners as they
    // are.
    tapToPlayBtn_P = bind("btnRun");
    missionBtn_P = bind("btn_daily_mission");
    leaderboardBtn_P = bind("btn_leaderboard");
    btnInfoMission->onClick.Add(this, &MainMenuView::ShowInfoDialog);
    OnShow.Add(this, &MainMenuView::OfferAd);
}

// Makes the offer at most once for this menu object. If a tutorial dialog is up, the flag stays
// set, so the offer waits for a later OnShow instead of being lost.
void MainMenuView::OfferAd() {
    if (!mIsFirstEnterGame || IsVisibleDialogTut()) return;
    mIsFirstEnterGame = false;
    Dialogs().ShowDialog(DialogIndex::Trigger_ADS);
}

void MainMenuView::Play() {
    if (canShowRate || BoostControl::clickedBoost()) return;
    Gameplay& gameplay = *Gameplay::Instance();
    gameplay.CheckStatusMissionProgress();
    for (const ZombieObject* zombie : gameplay.m_initZombieList) {
        SFXManager::Instance()->PlaySoundZombieInit(zombie->m_zoombieID);
    }
    // With a buff to settle first, the buff panel takes over the start of the run and the view
    // switch below is skipped.
    if (gameplay.CheckBuffAndEnterGame()) return uiBuff->EnterGameWithBuff();
    // PlayGame is passed as the callback, so the run begins when the in-game view has appeared,
    // not while the menu is still going out.
    ViewManager::Instance()->SwitchView(ViewIndex::InGame, false, [] { Gameplay::Instance()->PlayGame(); });
}

void MainMenuView::ShowInfoDialog() {
    UiSound::Play("sfxClose");
    Dialogs().ShowDialog(DialogIndex::Mission_Info);
    Dialogs().Find<MissionInfoDialog>(DialogIndex::Mission_Info).Init();
}

void MainMenuView::ShowSetting() {
    Dialogs().ShowDialog(DialogIndex::Setting);
}

void MainMenuView::ShowShop() {
    Dialogs().ShowDialog(DialogIndex::Shop);
}

UIShop* MainMenuView::GetUIShop() {
    ShowShop();
    return &Dialogs().Find<UIShop>(DialogIndex::Shop);
}

void MainMenuView::ShowShopHat() {
    // The hat tutorial is not in this test, since opening the hat shop must stay possible while it
    // is up.
    if (Dialogs().IsVisible(DialogIndex::TutorialUpgrade) || Dialogs().IsVisible(DialogIndex::TutorialFortune)) return;
    UIShop& shop = *GetUIShop();
    shop.SwitchViewShop(IndexViewShop::hats);
    shop.SwitchViewHat(IndexHatShop::coinHat);
    RewindUnlessFirstOpening(shop, UIHatCoinsShopScrollViewAdapter::startInit());
}

void MainMenuView::ShowShopUpgrade() {
    if (Dialogs().IsVisible(DialogIndex::TutorialBuyHat)) return;
    UiSound::Play("buttonClick");
    UIShop& shop = *GetUIShop();
    shop.SwitchViewShop(IndexViewShop::upgrades);
    RewindUnlessFirstOpening(shop, UIUpgradeShopScrollViewAdapter::startInit());
}

void MainMenuView::ShowDailyGift() {
    Dialogs().ShowDialog(DialogIndex::Daily_gift);
    DailyGiftManager::Instance()->ShowUI(false);
}

void MainMenuView::ShowFortune() {
    MusicManager::Instance()->RunSoundFortune();
    Dialogs().ShowDialog(DialogIndex::Fortune);
}

bool MainMenuView::IsVisibleDialogTut() const {
    return Dialogs().IsVisible(DialogIndex::TutorialBuyHat) || Dialogs().IsVisible(DialogIndex::TutorialFortune) ||
           Dialogs().IsVisible(DialogIndex::TutorialUpgrade);
}

// False only restores the normal menu. True also starts the star animation, whose last step calls
// this method again with false; a break in that chain would leave the panel covering the menu.
void MainMenuView::StatusStarFrame(bool isActive) {
    starFrame->SetActive(isActive);
    refeshBtn->SetActive(!isActive);
    panelAniMission->SetActive(isActive);
    if (!isActive) return;
    UpdateStarFrame();
    RunAniChangeMission([this] { ChangeMission(); });
}

// The target in progress is one ahead of the stars earned: target 2 shows one star, target 3 shows
// two, and target 3 finished shows all three. For other values the stars keep their last state.
void MainMenuView::UpdateStarFrame() {
    UpdateChest();
    const MissionInfo& target = *MissionTargetManager::Instance()->CurrentMissionTarget();
    if (target.currentTarget == 2) SetStar(true, false, false);
    if (target.currentTarget == 3) SetStar(true, true, target.isFinish);
}

void MainMenuView::UpdateChest() {
    const MissionInfo& target = *MissionTargetManager::Instance()->CurrentMissionTarget();
    if (target.currentTarget == 2) chestIcon->picture = oldChest;
    if (target.currentTarget == 3) chestIcon->picture = target.isFinish ? goldChest : oldChest;
}

void MainMenuView::SetStar(bool isStar1, bool isStar2, bool isStar3) {
    stars[0]->SetActive(isStar1);
    stars[1]->SetActive(isStar2);
    stars[2]->SetActive(isStar3);
}

void MainMenuView::RunAniChangeMission(Action callback) {
    FlyStarsFrom(0, std::move(callback));
}

// Handles one star and passes itself on as that star's completion. The first hidden star ends the
// chain, so stars must be shown without gaps: with stars 1 and 2 shown, both fly, index 2 is found
// inactive and the callback runs. With no star shown it runs at once.
void MainMenuView::FlyStarsFrom(size_t first, Action callback) {
    if (first < stars.size() && stars.at(first)->IsActiveSelf()) {
        AniStar(*stars.at(first), static_cast<int>(first) + 1, [=, this] { FlyStarsFrom(first + 1, callback); });
    } else if (callback) {
        callback();
    }
}

// Swells the star to double size in 0.5 seconds, then flies it for 0.3, so three stars take about
// 2.4 seconds. The star is held by reference and must outlive both tweens.
void MainMenuView::AniStar(Object& rect, int indexStar, Action callback) {
    const auto arrive = [this, &rect, indexStar, callback = std::move(callback)] {
        RunEnding::PlayStarSound(indexStar);
        effectLeaderboard->SetActive(false);  // so that it bursts again for each star
        effectLeaderboard->SetActive(true);
        // Hidden before it is put back, so the star does not show at its old place; position and
        // scale are reset for the next animation.
        rect.SetActive(false);
        rect.SetLocalPosition(Vec2{0});
        rect.scale = Vec2{1};
        callback();
    };
    Tween::Scale(rect, STAR_SWELL, STAR_SWELL_SECONDS).OnComplete([this, &rect, arrive] {
        Tween::MoveInWorld(rect, leaderboardRect->WorldPosition(), STAR_FLIGHT_SECONDS).OnComplete(arrive);
    });
}

// Slides the frame out, swaps the target, puts the frame at its start place and slides it in. The
// swap waits for the first slide to end, so that the old target's frame does not change in view.
void MainMenuView::ChangeMission() {
    SlideTo(*frameMission, *endPosFrameMission).SetEase(Ease::InOutBack).OnComplete([this] {
        MissionTargetManager::Instance()->ResetMission(false);
        chestIcon->picture = goldChest;
        // Copies the whole position, so the height of the start place holds for the slide in.
        frameMission->position = startPosFrameMission->position;
        CountFinishedMission();
        SlideTo(*frameMission, *showPosFrameMission).OnComplete([this] {
            // Opened only after the new target has arrived. The flag is not cleared here, so Play
            // stays blocked.
            if (canShowRate) Dialogs().ShowDialog(DialogIndex::Rating);
            StatusStarFrame(false);
        });
    });
}

void MainMenuView::CountFinishedMission() {
    const int finished = MissionDataManager::CountFinishedTarget();
    // With a rate of 3, the counts 3, 6 and 9 raise the flag. Zero is excluded because 0 % 3 is
    // also 0. The flag is only ever raised here, so a prompt still due is not lost.
    if (finished > 0 && finished % numberMissionShowRate == 0) canShowRate = true;
}

// Skips StatusStarFrame(true) and shows three stars whatever the target's state, but ChangeMission
// then resets the real mission.
void MainMenuView::TestAnimStar() {
    SetStar(true, true, true);
    RunAniChangeMission([this] { ChangeMission(); });
}

void MainMenuView::InitZombieCountWhenStart() {
    // Integer division steps to the next multiple of ten: 1 gives 10, 10 gives 20, 20 gives 30.
    // From MAX_ZOMBIES upwards it starts over at 1.
    init = init >= GameDefines::MAX_ZOMBIES ? 1 : (init / TEST_HORDE_STEP + 1) * TEST_HORDE_STEP;
    Gameplay::Instance()->zombieInitCount = init;
    initZombie->Owner().GetInChildren<Text>()->text = fmt::format("Init: {} zombie when start", init);
}

void MainMenuView::CheatDiamond() {
    Player().SetGem(Player().gem() + TEST_GEMS);
    LocalPlayerProfile::Instance()->SaveCommonData(false);
}
