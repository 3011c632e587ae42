/*
 * Lists the upgrades, shows the selected one in the info panel and sells it. A cell reports its
 * upgrade through ShowUpgradeInfo, which stores it in m_selected; the panel's texts, its
 * conditions and BuyUpgrade all work from that pointer. Start builds the list and connects the buy
 * buttons. After a purchase the cells and the panel are drawn again from the same selection. The
 * tutorial flag, kept in shared state, makes an upgrade free until a purchase or InitShop clears
 * it.
 */
#include "shop/upgrades/UIUpgradeShopScrollViewAdapter.h"

#include "engine/audio/UiSound.h"
#include "engine/core/Shared.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "foundation/statistics/LocalStatisticsTracker.h"
#include "foundation/util/NumberText.h"
#include "shell/BackBtnManager.h"
#include "shop/Checkout.h"
#include "shop/InfoInShop.h"
#include "shop/ShopTutorial.h"
#include "shop/ShopView.h"
#include "shop/upgrades/UpgradeConfig.h"

using namespace engine;

namespace {

// Held once through Shared and handed out by reference, so callers of the accessors below can
// write these values as well as read them.
struct UpgradeListStatics {
    bool startInit = true;
    bool hasInTut = false;
    Event<> buyUpgrade;
};

}  // namespace

void UIUpgradeShopScrollViewAdapter::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = UIUpgradeShopScrollViewAdapter;
    type.Field("panelUpgradeInfo", &Self::panelUpgradeInfo).Field("upgradeElement", &Self::upgradeElement);
    type.Field("shopView", &Self::shopView);
}

bool& UIUpgradeShopScrollViewAdapter::startInit() {
    return Shared<UpgradeListStatics>().startInit;
}

bool& UIUpgradeShopScrollViewAdapter::hasInTut() {
    return Shared<UpgradeListStatics>().hasInTut;
}

Event<>& UIUpgradeShopScrollViewAdapter::OnBuyUpgrade() {
    return Shared<UpgradeListStatics>().buyUpgrade;
}

// During the tutorial even an upgrade with a price reads "FREE", in step with BuyUpgrade, which
// then skips the payment.
std::string UIUpgradeShopScrollViewAdapter::PriceText(const UpgradeSlot& upgrade) {
    return hasInTut() || !upgrade.currency ? "FREE" : FormatN0(upgrade.currency->amount);
}

void UIUpgradeShopScrollViewAdapter::OnCreate() {
    BackBtnManager::Instance()->shopPanelInfo = panelUpgradeInfo;
    startInit() = true;
}

void UIUpgradeShopScrollViewAdapter::Start() {
    InitShop();
    for (const Upgrade_Element* variant : upgradeElement) {
        // All variants share one handler, since it buys whatever is selected and not something
        // tied to the button.
        variant->upgradeButton->onClick.Add(this, &UIUpgradeShopScrollViewAdapter::BuyUpgrade);
    }
}

void UIUpgradeShopScrollViewAdapter::InitShop() {
    hasInTut() = false;
    // A bare pointer to a cell's data, so it is dropped before the list is rebuilt.
    m_selected = nullptr;
    ShopList::InitShop();
}

void UIUpgradeShopScrollViewAdapter::UpdateCellViewsHolder(UpgradeSlotViewHolder& cell, int index) {
    // Written for both outcomes, so that a cell moved from row 0 to another row loses its tutorial
    // role.
    cell.isCanHandleInTut = index == 0;
    if (index == 0) slotUpgrade = cell.slotObject;
    cell.UpdateUpgradeItem(Data(index), *this);
}

// If the panel is open for another upgrade, it is hidden first and filled once it is gone, so its
// texts do not change in view. Otherwise it is filled and shown at once.
void UIUpgradeShopScrollViewAdapter::ShowUpgradeInfo(const UpgradeSlotViewHolder& cell) {
    const bool isOpenForAnother = m_selected && m_selected != &cell.Data() && panelUpgradeInfo->IsVisible();
    m_selected = &cell.Data();
    Refresh();
    // Drops a reopening still pending from an earlier tap, which would otherwise run as well.
    panelUpgradeInfo->onHidden.RemoveAllListeners();
    if (!isOpenForAnother) {
        UpdateUpgradeInfo(/*isShowUpgradeInfo=*/true);
        return;
    }
    panelUpgradeInfo->Hide();
    panelUpgradeInfo->onHidden.Add(this, [this] {
        // Works once; if it stayed, the next hiding of the panel would open it again.
        panelUpgradeInfo->onHidden.RemoveAllListeners();
        UpdateUpgradeInfo(/*isShowUpgradeInfo=*/true);
    });
}

void UIUpgradeShopScrollViewAdapter::UpdateUpgradeInfo(bool isShowUpgradeInfo) {
    if (!m_selected) return;
    for (const Upgrade_Element* variant : upgradeElement) variant->Show(*m_selected, PriceText(*m_selected));
    CheckConditionInUpgrade();
    if (isShowUpgradeInfo) panelUpgradeInfo->Show();
}

// Needs a selection, which its caller has checked. Each condition is resolved to the upgrade it
// stands for, and that upgrade's place in the catalogue group supplies the title.
void UIUpgradeShopScrollViewAdapter::CheckConditionInUpgrade() {
    const UpgradeConfig* config = UpgradeConfig::Instance();
    std::vector<InfoInShop::Entry> conditions;
    for (const TypeConditionIndex condition : m_selected->Conditions()) {
        const int position = Group().IndexOf(config->FindUpgrade(condition)->nameUpgrade);
        conditions.push_back({config->FindSpriteOfCondition(condition), Group().items.at(position).title});
    }
    InfoInShop::instance()->ShowCurrentUpgrade({m_selected->icon, m_selected->name});
    InfoInShop::instance()->ShowConditions(conditions);

    const auto [row, step] = m_selected->PlaceInId();
    shopView->ShowUpgrade(row, step);
}

void UIUpgradeShopScrollViewAdapter::HideUpgradeInfo() {
    // Without this, a reopening that waits for the panel to hide would bring it straight back.
    panelUpgradeInfo->onHidden.RemoveAllListeners();
    panelUpgradeInfo->Hide();
}

void UIUpgradeShopScrollViewAdapter::ClearSelection() {
    HideUpgradeInfo();
    // Clears the selection and tells whether there was one, so the cells are redrawn only when
    // something changed.
    if (std::exchange(m_selected, nullptr)) Refresh();
}

// Returns true only when the upgrade was granted. A missing selection, an upgrade not for sale or
// a failed payment returns false and changes neither the upgrade nor the statistics.
bool UIUpgradeShopScrollViewAdapter::BuyUpgrade() {
    UiSound::Play("sfxPurchase");
    if (!m_selected || !m_selected->IsForSale()) return false;
    // Relies on the IsForSale test above, as currency can be empty.
    const CataloguePrice& price = *m_selected->currency;
    // The tutorial flag is tested first, so Pay is not even called while it is set.
    if (!hasInTut() && !Checkout::Pay(price)) return false;
    m_selected->Grant();

    LocalStatisticsTracker* statistics = LocalStatisticsTracker::Instance();
    statistics->TriggerAction(CollectAction::SHOP_UPGRADE_MONSTER);
    ShopData& spent = statistics->trackingData.shopData;
    (price.currency == CataloguePrice::COINS ? spent.amountConsumeGold : spent.amountConsumeToken) += price.amount;
    ShopTutorial::Notify(OnBuyUpgrade());
    statistics->trackingData.playerData.allowShowTutUpgrade = true;
    // Ends the free purchase. It comes after the payment test, which needs the flag, and before
    // the redraw, so that the panel shows real prices again.
    hasInTut() = false;
    statistics->Save();

    UiSound::Play("buttonClick");
    Refresh();
    UpdateUpgradeInfo(/*isShowUpgradeInfo=*/true);
    return true;
}

// Index 3 asks for the cell of row 2. An index at or past the row count gives null.
UpgradeSlotViewHolder* UIUpgradeShopScrollViewAdapter::GetPrevSiblingViewHolder(int index) const {
    return index < Count() ? CellOf(index - 1) : nullptr;
}
