/*
 * Lays the upgrade table out as groups of cards and runs the purchase of one upgrade. Setup ties
 * each card's button to its slot, and a tap makes OnFocusSkill remember that slot and open the
 * detail layer. OnBuySkill then charges for the remembered slot, sets its saved flag and calls
 * Setup again, which redraws the cards and closes the layer.
 */
#include "shop/market/tabs/MarketUpgradePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/util/NumberText.h"
#include "run/PlayerRecord.h"
#include "shell/widgets/UIHelper.h"
#include "shop/market/MainMenu.h"
#include "shop/market/tabs/MarketUpgradeEntry.h"

using namespace engine;

void MarketUpgradePanel::Describe(TypeInfo& type) {
    BaseMarketPanel::Describe(type);
    using Self = MarketUpgradePanel;
    type.Field("m_fullDetailLayer", &Self::m_fullDetailLayer)
        .Field("m_fullDetailSmallLayer", &Self::m_fullDetailSmallLayer);
    type.Field("m_fullDetailBigLayer", &Self::m_fullDetailBigLayer).Field("m_smallDescText", &Self::m_smallDescText);
    type.Field("m_bigDescText", &Self::m_bigDescText).Field("m_priceText", &Self::m_priceText);
    type.Handler("OnBuySkill", &Self::OnBuySkill);
    type.Handler("HideFocusSkillLayer", &Self::HideFocusSkillLayer);
}

void MarketUpgradePanel::Setup() {
    constexpr int SIZE = MarketUpgradeGroup::SIZE;
    const int rows = static_cast<int>(DataConfigMrg::Instance()->marketUpgradeInfos().size());
    // Rounds up, so that a last group that is not full still gets a row: 10 upgrades in groups of
    // 4 give (10 + 3) / 4 = 3.
    m_upgradeGroups = UIHelper::ResizeChildren<MarketUpgradeGroup>(*m_contentHolder, (rows + SIZE - 1) / SIZE);
    for (int slot = 0; slot < rows; ++slot) {
        std::vector<MarketUpgradeEntry*>& entries = m_upgradeGroups[slot / SIZE]->m_upgradeEntries;
        // Sizes the card list at the first slot of a group, before the line below indexes it. For
        // slot 8 of 10 that is min(4, 2) = 2 cards.
        if (slot % SIZE == 0) UIHelper::ResizeListEntries(entries, std::min(SIZE, rows - slot));
        MarketUpgradeEntry& entry = *entries[slot % SIZE];
        entry.SetInfo(slot);
        // Setup runs again after each purchase; without this, a button that is used again would
        // gather one more listener each time.
        entry.button().onClick.RemoveAllListeners();
        entry.button().onClick.Add(this, [this, slot] { OnFocusSkill(slot); });
    }
    HideFocusSkillLayer();
}

void MarketUpgradePanel::OnFocusSkill(int idx) {
    m_focusingUpgradeIdx = idx;
    const MarketUpgradeInfo& info = DataConfigMrg::Instance()->marketUpgradeInfos().at(idx);
    const bool onOffer = MarketUpgradeEntry::IsOnOffer(idx);
    m_fullDetailLayer->SetActive(true);
    m_fullDetailBigLayer->SetActive(onOffer);
    m_fullDetailSmallLayer->SetActive(!onOffer);
    m_smallDescText->text = m_bigDescText->text = info.Desc;
    m_priceText->text = FormatN0(info.Price) + "\nBuy";
}

void MarketUpgradePanel::OnBuySkill() {
    const int idx = m_focusingUpgradeIdx;
    // The focus is cleared after a purchase, so a second tap ends here and is not charged.
    if (idx == NO_FOCUS || !MarketUpgradeEntry::IsOnOffer(idx)) return;
    if (!MainMenu::Instance()->PayGold(DataConfigMrg::Instance()->marketUpgradeInfos()[idx].Price)) return;
    // Set only once the gold is paid, and before Setup, because the cards read this flag.
    Player().boughtSkillUpgrades()[idx] = true;
    Setup();
}

void MarketUpgradePanel::HideFocusSkillLayer() {
    m_focusingUpgradeIdx = NO_FOCUS;
    m_fullDetailLayer->SetActive(false);
}
