/*
 * Looks up the widgets that a run and the menu write to, and keeps plain pointers to them in the
 * singleton. The paths start from the in-game view, the main menu and several dialogs, so all of
 * these must be built before the call. The pointers own nothing, and renaming an object on one of
 * these paths breaks its lookup.
 */
#include "run/DataInGame.h"

#include "bonus/pickup/UIBonusEffectPanelController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "services/leaderboard/UILeaderBoardScrollViewAdapter.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/ViewManager.h"
#include "shop/UIShop.h"

using namespace engine;

void DataInGame::Init(const Action& /*callback*/) {
    uIInGame = ViewManager::Instance()->FindView(ViewIndex::InGame);
    const Object& hud = uIInGame->Owner();
    zombieCountText = &hud.At<Text>("bar_monster/lblNumZombieCount");
    brainCollectedText = &hud.At<Text>("RightBarTop/bar_brain/lblIngameBrain");
    goldCollectedText = &hud.At<Text>("RightBarTop/bar_coin/lblIngameCoin");
    tutorialLanscape = &hud.At("Tutorial0/landscape");
    tutorialPortrait = &hud.At("Tutorial0/portrait");
    btnPause = &hud.At("btn_pause");
    warningIcon = &hud.At("warning");
    warningIcon->SetActive(false);

    const Object& menu = ViewManager::Instance()->FindView(ViewIndex::MainMenu)->Owner();
    txtHighScore = &menu.At<Text>("Frame/lblScore");
    btnLeaderBoard = &menu.At<Button>("BotButton/FrameBot/btn_leaderboard");

    const DialogManager& dialogs = *DialogManager::Instance();
    const Object& transform = dialogs.FindDialog(DialogIndex::Transform)->Owner();
    // Inactive children are searched too, so each panel is found whichever of the two layouts is
    // switched on at the moment.
    uIBonusEffect_Landscape = transform.At("landscape").GetInChildren<UIBonusEffectPanelController>(Include::Inactive);
    uIBonusEffect_Portrait = transform.At("portrait").GetInChildren<UIBonusEffectPanelController>(Include::Inactive);
    uiShop = &dialogs.Find<UIShop>(DialogIndex::Shop);
    panelOverlay = dialogs.FindDialog(DialogIndex::PanelBlack);
    const Object& leaderboard = dialogs.FindDialog(DialogIndex::Leaderboard)->Owner();
    scvLeaderBoard = &leaderboard.At<UILeaderBoardScrollViewAdapter>("portrait/FrameTotal/scvLeaderboard");
}
