/*
 * Deals a card of two prizes drawn by weight, and pays each once enough of its foil is gone.
 * `Init` repaints both covers and draws both prizes; from then on the covers' press and drag
 * events lead through `BeginScratch` and `Scratch` to `CollectLotte`, which changes the profile
 * and saves it. A panel's `cleared` flag ends its rubbing and shows its balloon, and the buy and
 * OK buttons appear when both flags are set.
 */
#include "missions/scratch/ScratchCard.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "missions/scratch/ScratchCover.h"
#include "run/PlayerRecord.h"
#include "shop/market/MainMenu.h"

using namespace engine;

namespace {

const std::vector<LotteInfo>& Prizes() {
    return DataConfigMrg::Instance()->lotteInfos();
}

/// -1 when the player has the potions for every zone.
int FirstLockedZone() {
    const std::vector<ZoneParam>& zones = DataConfigMrg::Instance()->zoneParams();
    const auto locked =
        std::ranges::find_if(zones, [](const ZoneParam& zone) { return zone.PotionRequire > Player().potion(); });
    // With 50 potions and zones that require 0, 40 and 90, the third is the first one locked, and
    // the answer is 2.
    return locked == zones.end() ? -1 : static_cast<int>(locked - zones.begin());
}

}  // namespace

void ScratchCard::Panel::Describe(TypeInfo& type) {
    type.Field("prizeText", &Panel::prizeText).Field("prizeBalloon", &Panel::prizeBalloon).Field("mask", &Panel::mask);
}

void ScratchCard::Describe(TypeInfo& type) {
    // Not the base's description, whose Hide would leave out the call on closing.
    Component::Describe(type);
    using Self = ScratchCard;
    type.Field("m_left", &Self::m_left).Field("m_right", &Self::m_right);
    type.Field("m_buyButton", &Self::m_buyButton).Field("m_okButton", &Self::m_okButton);
    type.Handler("Hide", &Self::Hide);
    type.Handler("OnBuyButtonClicked", &Self::OnBuyButtonClicked);
}

void ScratchCard::OnCreate() {
    m_left.mask->onPress.Add(this, &ScratchCard::OnScratchLeftBegin);
    m_left.mask->onDrag.Add(this, &ScratchCard::OnScratchLeftDrag);
    m_right.mask->onPress.Add(this, &ScratchCard::OnScratchRightBegin);
    m_right.mask->onDrag.Add(this, &ScratchCard::OnScratchRightDrag);
}

void ScratchCard::Init(Action hideCB) {
    m_onHideCB = std::move(hideCB);
    Open();
    for (Panel* panel : {&m_left, &m_right}) {
        panel->mask->Renew();
        panel->prizeInfo = Prizes().at(RandomPrize());
        panel->prizeText->text = panel->prizeBalloon->text = panel->prizeInfo.Name;
        panel->cleared = false;
    }
    ShowWhatIsCleared();
}

int ScratchCard::RandomPrize() {
    int sum = 0;
    for (const LotteInfo& prize : Prizes()) sum += prize.Ratio;
    return PrizeOfRoll(Random::Range(0, sum));
}

int ScratchCard::PrizeOfRoll(int roll) {
    for (int row = 0; row < std::ssize(Prizes()); ++row) {
        const int ratio = Prizes()[row].Ratio;
        roll -= ratio;
        // Ratios of 10, 0 and 20 give the first row for rolls 0 to 10 and the third for 11 to 29.
        // The test for zero matters when such a row comes first, since a roll of 0 would otherwise
        // choose it.
        if (ratio != 0 && roll <= 0) return row;
    }
    return 0;
}

void ScratchCard::CollectLotte(const LotteInfo& lotteInfo) {
    // `Slot` is an amount for coins, but for a consumable it is the index of the item, of which
    // one is added.
    switch (lotteInfo.PrizeType) {
        case LottePrizeType::Coin: Player().SetGold(Player().gold() + lotteInfo.Slot); break;
        case LottePrizeType::Background: Player().SetLotterUnlockedBackground(FirstLockedZone()); break;
        case LottePrizeType::Consume:
        case LottePrizeType::ConsumeEX: ++Player().consumeObjects().at(lotteInfo.Slot); break;
        case LottePrizeType::Over:
        case LottePrizeType::None: break;
    }
    LocalPlayerProfile::Instance()->SaveCommonData();
}

void ScratchCard::BeginScratch(Panel& panel, const Touch& touch) {
    // Each press sets a new starting point; without it the first drag would clear a line from
    // where the last stroke ended.
    if (!panel.cleared) panel.mask->BeginRub(touch.position);
}

void ScratchCard::Scratch(Panel& panel, const Touch& touch) {
    if (panel.cleared || !panel.mask->RubTo(touch.position)) return;
    // Later drags turn back at the test above, so a panel pays once for each card.
    panel.cleared = true;
    CollectLotte(panel.prizeInfo);
    ShowWhatIsCleared();
}

void ScratchCard::ShowWhatIsCleared() {
    for (const Panel* panel : {&m_left, &m_right}) panel->prizeBalloon->Owner().Parent()->SetActive(panel->cleared);
    for (Object* button : {m_buyButton, m_okButton}) button->SetActive(m_left.cleared && m_right.cleared);
}

void ScratchCard::Hide() {
    MenuScreen::Hide();
    // Emptied before the call, so that closing twice runs it once, and a handler that starts a new
    // card does not have its new callback wiped.
    if (const Action onHide = std::exchange(m_onHideCB, {})) onHide();
}

void ScratchCard::OnBuyButtonClicked() {
    MainMenu::Instance()->OnBuyLotteryTicket(nullptr, m_onHideCB);
}
