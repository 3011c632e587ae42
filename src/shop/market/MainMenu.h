#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class BrainCollection;
class BreakEggPopup;
class BuyEggPopup;
class FusionEggPopup;
class MarketScreen;
class MissionScreen;
class ScratchCard;
struct MarketCoinInfo;
struct MarketObjectInfo;

/// Runs the older menu: opens its screens, leads through the result of a run, and carries out the market's purchases.
///
/// A purchase that the player cannot afford shows a popup and changes nothing.
class MainMenu : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);
    /// Null outside its scene.
    static MainMenu* Instance();

    void OnMissionButtonClicked();
    void OnMarketButtonClicked();
    void OnPlayButtonClicked();
    void OnTrophyButtonClicked() {}
    void OnShowBrainCollection();
    /// `hideCB` runs when the card is closed; it may be empty.
    void OnShowScratchCard(engine::Action hideCB);
    void OnShowBuyEggPopup();
    void OnShowBreakEggPopup(int eggIdx);
    void OnShowFusionEggPopup();
    void ShowNotEnoughGoldPopup();
    void ShowNotEnoughGemPopup();

    /// Takes the gold; false when there is too little.
    bool PayGold(int price);
    void OnBuyConsumeObject(const MarketObjectInfo& marketObjectInfo, int multipack);
    /// Every ticket costs the same, so the row may be null.
    void OnBuyLotteryTicket(const MarketObjectInfo* marketObjectInfo, engine::Action hideCB);
    /// Finishes the quest in the row's slot. False, at no cost, when that holds no unfinished quest.
    bool OnBuySkipMission(const MarketObjectInfo& marketObjectInfo);
    void OnBuyCoinDiamondItem(const MarketCoinInfo& marketCoinInfo);
    void OnBuyCoinCustomItem(const MarketCoinInfo& /*marketCoinInfo*/) {}
    /// False, at no cost, also when the table has no bird of the kind that was drawn.
    bool OnBuyEgg();

private:
    enum class ResultStep { NotStarted = -1, Quests, Brains };

    void Start() override;
    void Update() override;
    bool RequestGems(int price);
    void RefreshMarket();

    engine::Object* m_contentLayer = nullptr;
    engine::CanvasGroup* m_buttonCanvasGroup = nullptr;
    // Each is made when it is first opened, and lasts as long as the scene.
    MissionScreen* m_cachedMissionScreen = nullptr;
    MarketScreen* m_cachedMarketScreen = nullptr;
    ScratchCard* m_cachedScratchCard = nullptr;
    BrainCollection* m_cachedBrainCollection = nullptr;
    BuyEggPopup* m_cachedBuyEggPopup = nullptr;
    BreakEggPopup* m_cachedBreakEggPopup = nullptr;
    FusionEggPopup* m_cachedFusionEggPopup = nullptr;
    ResultStep m_showResultStep = ResultStep::NotStarted;
};
