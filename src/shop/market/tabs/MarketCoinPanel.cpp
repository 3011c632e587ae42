/*
 * Fills the tab of gold offers from the config table and hands purchases to the main menu. The
 * panel sizes its list of rows to the table, then gives each row its record and a picture. A row
 * keeps its own copy of the record, so a later purchase uses the same values that the row
 * displays.
 */
#include "shop/market/tabs/MarketCoinPanel.h"

#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/util/NumberText.h"
#include "shell/widgets/UIHelper.h"
#include "shop/market/MainMenu.h"

using namespace engine;

namespace {

constexpr float OPEN_NAME_HEIGHT = 100;

// Puts the formatted gain in place of each mark. The search goes on from the replaced spot, which
// now holds a number and not the mark, so the loop ends. With a gain of 500, "Get [GainValue]
// gold" becomes "Get 500 gold"; a text without the mark comes back unchanged.
std::string WithGain(std::string text, int gain) {
    constexpr std::string_view MARK = "[GainValue]";
    for (auto at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at)) {
        text.replace(at, MARK.size(), FormatN0(gain));
    }
    return text;
}

}  // namespace

void MarketCoinEntry::Describe(TypeInfo& type) {
    CollapsibleEntry::Describe(type);
    using Self = MarketCoinEntry;
    type.Handler("OnBuyItem", &Self::OnBuyItem);
}

void MarketCoinEntry::SetInfo(const MarketCoinInfo& marketCoinInfo) {
    const MarketCoinInfo& info = m_marketCoinInfo = marketCoinInfo;
    m_nameText->text = WithGain(info.Name.empty() ? info.GainText : info.Name + "\n" + info.GainText, info.GainValue);
    m_descText->text = info.Desc;
    // A record of another type leaves the price texts as they were.
    if (info.ItemType == MarketCoinItemType::Diamond) {
        SetPrices(FormatN0(info.PayValue), "Buy " + FormatN0(info.PayValue));
    } else if (info.ItemType == MarketCoinItemType::Custom) {
        SetPrices("Free", "Free");
    }
    ResetCollapse();
}

void MarketCoinEntry::SetIcon(const Picture* icon) {
    m_iconImage->picture = icon;
}

void MarketCoinEntry::OnBuyItem() {
    if (m_marketCoinInfo.ItemType == MarketCoinItemType::Diamond) {
        MainMenu::Instance()->OnBuyCoinDiamondItem(m_marketCoinInfo);
    } else if (m_marketCoinInfo.ItemType == MarketCoinItemType::Custom) {
        MainMenu::Instance()->OnBuyCoinCustomItem(m_marketCoinInfo);
    }
}

void MarketCoinEntry::SetOpening(float share) {
    CollapsibleEntry::SetOpening(share);
    m_nameText->Owner().size.y = Lerp(CLOSED_HEIGHT, OPEN_NAME_HEIGHT, share);
}

void MarketCoinPanel::Describe(TypeInfo& type) {
    BaseMarketPanel::Describe(type);
    using Self = MarketCoinPanel;
    type.Field("m_icons", &Self::m_icons);
}

void MarketCoinPanel::Setup() {
    const std::vector<MarketCoinInfo>& table = DataConfigMrg::Instance()->marketCoinInfos();
    const auto entries = UIHelper::ResizeChildren<MarketCoinEntry>(*m_contentHolder, static_cast<int>(table.size()));
    for (size_t i = 0; i < table.size(); ++i) {
        entries[i]->SetInfo(table[i]);
        // With 3 pictures, row 5 gets picture 2. The list needs at least one picture: for an empty
        // one, size() - 1 wraps round and at() throws.
        entries[i]->SetIcon(m_icons.at(std::min(i, m_icons.size() - 1)));
    }
}
