/*
 * Opens the older menu's screens, walks the player through a run's result and carries out market
 * purchases. Screens are created on first use by Cached and then reused. While a result is
 * present, Update steps from the quests to the brains, polling each screen until it is finished,
 * and keeps the menu buttons disabled meanwhile. Purchases check the balance first, through
 * PayGold or RequestGems, and change the player's data only after that.
 */
#include "shop/market/MainMenu.h"

#include "engine/audio/UiSound.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/config/ConfigRecords.h"
#include "foundation/core/Persistent.h"
#include "missions/quests/MissionScreen.h"
#include "missions/quests/QuestMgr.h"
#include "missions/scratch/ScratchCard.h"
#include "run/PlayerRecord.h"
#include "shell/dialogs/CommonPopup.h"
#include "shell/title/Main.h"
#include "shell/widgets/UIHelper.h"
#include "shop/birds/Birds.h"
#include "shop/birds/EggPopups.h"
#include "shop/birds/FusionEggPopup.h"
#include "shop/market/BrainCollection.h"
#include "shop/market/MarketScreen.h"

using namespace engine;

namespace {

constexpr int TICKET_PRICE = 1000;
constexpr int EGG_PRICE = 30;

// Takes the pointer by reference, so that a newly made screen is stored in the caller's member and
// found there next time.
template <class Screen>
Screen& Cached(Screen*& screen, Object* parent) {
    if (!screen) screen = UIHelper::New<Screen>(parent);
    return *screen;
}

}  // namespace

void MainMenu::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = MainMenu;
    type.Field("m_contentLayer", &Self::m_contentLayer).Field("m_buttonCanvasGroup", &Self::m_buttonCanvasGroup);
    type.Handler("OnMissionButtonClicked", &Self::OnMissionButtonClicked);
    type.Handler("OnMarketButtonClicked", &Self::OnMarketButtonClicked);
    type.Handler("OnPlayButtonClicked", &Self::OnPlayButtonClicked);
    type.Handler("OnTrophyButtonClicked", &Self::OnTrophyButtonClicked);
    type.Handler("OnShowBrainCollection", &Self::OnShowBrainCollection);
}

MainMenu* MainMenu::Instance() {
    Weak<MainMenu>& instance = InstanceSlot<MainMenu>();
    // The weak slot becomes empty when the menu is destroyed, so the next call searches the world
    // again.
    if (!instance) instance = World::Find<MainMenu>();
    return instance;
}

void MainMenu::Start() {
    m_buttonCanvasGroup->interactable = true;
    // The sound managers come only with the game's loading scene.
    UiSound::SetVolume(Player().SoundStatus() ? 1 : 0);
}

void MainMenu::Update() {
    GameReultData& result = LocalPlayerProfile::Instance()->gameResultData();
    // Runs each frame, but does nothing unless a run has left a result.
    if (!result.HaveData) return;
    switch (m_showResultStep) {
        case ResultStep::NotStarted:
            m_buttonCanvasGroup->interactable = false;
            m_showResultStep = ResultStep::Quests;
            OnMissionButtonClicked();
            break;
        case ResultStep::Quests:
            // The screen pointer is set by now, because the step before opened the mission screen.
            // The brains wait until the player closes it.
            if (m_cachedMissionScreen->IsShown()) break;
            m_showResultStep = ResultStep::Brains;
            OnShowBrainCollection();
            break;
        case ResultStep::Brains:
            // Stays here through any scratch cards too, as the grid reports that it is done only
            // after the last of them.
            if (!m_cachedBrainCollection->wasDoneGain()) break;
            result.Reset();
            m_buttonCanvasGroup->interactable = true;
            break;
    }
}

void MainMenu::OnMissionButtonClicked() {
    Cached(m_cachedMissionScreen, Owner().Parent()).Show();
}

void MainMenu::OnMarketButtonClicked() {
    Cached(m_cachedMarketScreen, Owner().Parent()).Show();
}

void MainMenu::OnPlayButtonClicked() {
    Main::Instance()->LoadScene("Gameplay");
}

void MainMenu::OnShowBrainCollection() {
    Cached(m_cachedBrainCollection, m_contentLayer).Show();
}

void MainMenu::OnShowScratchCard(Action hideCB) {
    Cached(m_cachedScratchCard, Owner().Parent()).Init(std::move(hideCB));
}

void MainMenu::OnShowBuyEggPopup() {
    Cached(m_cachedBuyEggPopup, Owner().Parent()).Show();
}

void MainMenu::OnShowBreakEggPopup(int eggIdx) {
    Cached(m_cachedBreakEggPopup, Owner().Parent()).Show(eggIdx);
    RefreshMarket();
}

void MainMenu::OnShowFusionEggPopup() {
    Cached(m_cachedFusionEggPopup, Owner().Parent()).Show();
}

// Unlike the cached screens, a new popup is made for each message.
void MainMenu::ShowNotEnoughGoldPopup() {
    UIHelper::New<CommonPopup>(Owner().Parent())->ShowOkPopup("", "Not enough gold");
}

void MainMenu::ShowNotEnoughGemPopup() {
    UIHelper::New<CommonPopup>(Owner().Parent())->ShowOkPopup("", "Not enough diamond");
}

// A balance equal to the price is enough. The gold is taken here, so callers must not subtract it
// again.
bool MainMenu::PayGold(int price) {
    if (Player().gold() < price) {
        ShowNotEnoughGoldPopup();
        return false;
    }
    Player().SetGold(Player().gold() - price);
    return true;
}

// Only checks and, if need be, shows the popup; the caller takes the gems itself.
bool MainMenu::RequestGems(int price) {
    const bool enough = Player().gem() >= price;
    if (!enough) ShowNotEnoughGemPopup();
    return enough;
}

void MainMenu::RefreshMarket() {
    // Not only the cached one: the test scene brings a market of its own.
    for (MarketScreen* market : Owner().Parent()->GetAllInChildren<MarketScreen>()) market->RefreshInfo();
}

void MainMenu::OnBuyConsumeObject(const MarketObjectInfo& marketObjectInfo, int multipack) {
    // Looked up before payment, so a slot that at() rejects costs no gold.
    int& held = Player().consumeObjects().at(marketObjectInfo.Slot);
    // The whole pack is paid for or nothing is: a price of 50 with a multipack of 3 needs 150 gold
    // and adds 3 objects.
    if (!PayGold(marketObjectInfo.Price * multipack)) return;
    held += multipack;
    RefreshMarket();
}

void MainMenu::OnBuyLotteryTicket(const MarketObjectInfo* /*marketObjectInfo*/, Action hideCB) {
    // When the gold is short, no card opens and hideCB does not run.
    if (PayGold(TICKET_PRICE)) OnShowScratchCard(std::move(hideCB));
}

bool MainMenu::OnBuySkipMission(const MarketObjectInfo& marketObjectInfo) {
    QuestDetail* quest = QuestMgr::Unfinished(marketObjectInfo.Slot);
    // The quest is tested first, so the gold is touched only when there is something to finish.
    if (!quest || !PayGold(marketObjectInfo.Price)) return false;
    quest->DoneQuest(marketObjectInfo.Slot);
    return true;
}

void MainMenu::OnBuyCoinDiamondItem(const MarketCoinInfo& marketCoinInfo) {
    if (!RequestGems(marketCoinInfo.PayValue)) return;
    Player().SetGem(Player().gem() - marketCoinInfo.PayValue);
    Player().SetGold(Player().gold() + marketCoinInfo.GainValue);
}

bool MainMenu::OnBuyEgg() {
    if (!RequestGems(EGG_PRICE)) return false;
    // Drawn before the gems are taken, so that a draw without a bird can still return at no cost.
    const std::optional<int> bird = Birds::DrawEgg();
    if (!bird) return false;
    ++Player().ownedEggs()[*bird];
    Player().SetGem(Player().gem() - EGG_PRICE);
    // Comes last because it also refreshes the market, which should see the new egg and the new
    // balance.
    OnShowBreakEggPopup(*bird);
    return true;
}
