/*
 * Lists the zones that require potions as collapsible rows, each with its background's icon, name
 * and requirement. The panel makes one row per such zone and passes it a slot, which the row turns
 * back into a zone index through the same filtered list.
 */
#include "shop/market/tabs/MarketAccessoryPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "run/PlayerRecord.h"
#include "shell/widgets/UIHelper.h"
#include "shop/ShopCatalogue.h"

using namespace engine;

namespace {

// Requirements of 0, 5, 0 and 8 give the indices 1 and 3, so slot 1 stands for zone 3.
std::vector<int> ZonesThatAskForPotions() {
    const std::vector<ZoneParam>& zones = DataConfigMrg::Instance()->zoneParams();
    std::vector<int> asking;
    for (int i = 0; i < std::ssize(zones); ++i) {
        if (zones[i].PotionRequire > 0) asking.push_back(i);
    }
    return asking;
}

}  // namespace

void MarketAccessoryEntry::Describe(TypeInfo& type) {
    CollapsibleEntry::Describe(type);
    using Self = MarketAccessoryEntry;
    type.Handler("OnBuyItem", &Self::OnBuyItem);
}

void MarketAccessoryEntry::Setup(int accessorySlot) {
    m_accessorySlot = accessorySlot;
    const int zoneIdx = ZonesThatAskForPotions().at(m_accessorySlot);
    const ZoneParam& zone = DataConfigMrg::Instance()->zoneParams()[zoneIdx];
    const std::vector<CatalogueItem>& themes = ShopCatalogue::FindGroup(ShopCatalogue::THEMES)->items;
    // Themes are matched to zones by index; a zone beyond the last theme keeps the picture it had.
    if (zoneIdx < std::ssize(themes)) m_iconImage->picture = themes[zoneIdx].icon;
    m_nameText->text = zone.Name;
    m_descText->text = fmt::format("Background: {0}", zone.Name);
    const bool reached = Player().potion() >= zone.PotionRequire;
    // Empty once the player has enough potions, so the row then shows no requirement.
    const std::string price = reached ? "" : fmt::format("Require Potion {0}", zone.PotionRequire);
    SetPrices(price, price);
    // Rows are reused between openings, so one left open has to be closed again.
    ResetCollapse();
}

void MarketAccessoryPanel::Setup() {
    const int count = static_cast<int>(ZonesThatAskForPotions().size());
    const auto entries = UIHelper::ResizeChildren<MarketAccessoryEntry>(*m_contentHolder, count);
    for (int i = 0; i < count; ++i) entries[i]->Setup(i);
}
