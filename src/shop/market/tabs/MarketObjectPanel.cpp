/*
 * Builds the rows of the object tab and sends each purchase to the main menu call for its type.
 * Table records give a single row and, when they have a pack size, a second one; quest skips have
 * no table record, so one is made up for each slot. A row copies its record and unit count, and
 * derives its icon, texts and price from them. RefreshInfo rewrites the texts of the rows that
 * exist and leaves their buttons as Setup or a purchase set them.
 */
#include "shop/market/tabs/MarketObjectPanel.h"

#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "missions/quests/QuestMgr.h"
#include "run/PlayerRecord.h"
#include "shell/widgets/UIHelper.h"
#include "shop/market/MainMenu.h"

using namespace engine;

namespace {

constexpr int SKIP_PRICE = 1000;

}  // namespace

void MarketObjectEntry::Describe(TypeInfo& type) {
    CollapsibleEntry::Describe(type);
    using Self = MarketObjectEntry;
    type.Field("m_buyButton", &Self::m_buyButton).Field("m_consumeIcons", &Self::m_consumeIcons);
    type.Field("m_ticketIcon", &Self::m_ticketIcon).Field("m_skipIcon", &Self::m_skipIcon);
    type.Handler("OnBuyItem", &Self::OnBuyItem);
}

// Stores the arguments first, because Icon and FillInfo read the members.
void MarketObjectEntry::Setup(const MarketObjectInfo& marketObjectInfo, int multipack, bool isPack) {
    m_marketObjectInfo = marketObjectInfo;
    m_multipack = multipack;
    m_isPack = isPack;
    m_iconImage->picture = Icon();
    FillInfo();
    ResetCollapse();
}

// The ticket icon is also the fallback for a consumable whose slot is negative or lies past the
// end of the icon list.
const Picture* MarketObjectEntry::Icon() const {
    const MarketObjectInfo& info = m_marketObjectInfo;
    if (info.ObjectType == MarketObjectType::SkipMission) return m_skipIcon;
    const bool hasOwn =
        info.ObjectType == MarketObjectType::Consume && info.Slot >= 0 && info.Slot < std::ssize(m_consumeIcons);
    return hasOwn ? m_consumeIcons[info.Slot] : m_ticketIcon;
}

void MarketObjectEntry::FillInfo() {
    const MarketObjectInfo& info = m_marketObjectInfo;
    m_nameText->text = m_isPack ? fmt::format("{0} x{1}", info.Name, m_multipack) : info.Name;
    // The price covers the whole pack: 5 units at 50 each show 250.
    const std::string price = std::to_string(info.Price * m_multipack);
    SetPrices(price, "BUY\n" + price);

    // A consumable with slot -1 has no held count to look up, so its description stays plain. Any
    // other slot must exist in the player's list, or at() throws.
    const bool isCounted = info.ObjectType == MarketObjectType::Consume && info.Slot != -1;
    const int held = isCounted ? Player().consumeObjects().at(info.Slot) : 0;
    m_descText->text = held > 0 ? info.Desc + fmt::format(" ({0} left)", held) : info.Desc;
}

void MarketObjectEntry::OnBuyItem() {
    MainMenu& menu = *MainMenu::Instance();
    switch (m_marketObjectInfo.ObjectType) {
        case MarketObjectType::Consume: menu.OnBuyConsumeObject(m_marketObjectInfo, m_multipack); break;
        case MarketObjectType::Ticket: menu.OnBuyLotteryTicket(&m_marketObjectInfo, {}); break;
        case MarketObjectType::SkipMission:
            // The button goes dead only when the menu reports success, so a refused purchase can
            // be tried again.
            if (menu.OnBuySkipMission(m_marketObjectInfo)) m_buyButton->interactable = false;
            break;
        case MarketObjectType::None: break;
    }
    // A purchase can change the held count, so the description is written anew.
    FillInfo();
}

void MarketObjectPanel::Setup() {
    const std::vector<MarketObjectInfo>& table = DataConfigMrg::Instance()->marketObjectInfos();
    const auto hasPack = [](const MarketObjectInfo& info) { return info.Multipack > 0; };
    // Must equal the number of add calls below, since add steps through the entries without a
    // bounds check. For example, 5 records of which 2 have packs need 7 rows, plus one for each
    // quest slot.
    const auto count = std::ssize(table) + std::ranges::count_if(table, hasPack) + IngameData::QUEST_SLOTS;
    const auto entries = UIHelper::ResizeChildren<MarketObjectEntry>(*m_contentHolder, static_cast<int>(count));

    auto next = entries.begin();
    const auto add = [&](const MarketObjectInfo& info, int multipack, bool isPack, bool canBuy) {
        MarketObjectEntry& entry = **next++;
        entry.Setup(info, multipack, isPack);
        // Set for every row, so that one used again does not keep the button state of its former
        // item.
        entry.buyButton().interactable = canBuy;
    };
    for (const MarketObjectInfo& info : table) add(info, 1, false, true);
    for (const MarketObjectInfo& info : table) {
        if (hasPack(info)) add(info, info.Multipack, true, true);
    }
    for (int slot = 0; slot < IngameData::QUEST_SLOTS; ++slot) {
        // A slot without an unfinished quest still gets its row, but with a dead button.
        add(CreatSkipMissionInfo(slot), 1, false, QuestMgr::Unfinished(slot) != nullptr);
    }
}

void MarketObjectPanel::RefreshInfo() {
    for (MarketObjectEntry* entry : m_contentHolder->GetAllInChildren<MarketObjectEntry>()) entry->FillInfo();
}

// Slot holds a quest slot here and a consumable's index elsewhere, so code must check ObjectType
// before it reads the field.
MarketObjectInfo MarketObjectPanel::CreatSkipMissionInfo(int slot) {
    return {.ObjectType = MarketObjectType::SkipMission,
            .Name = "Skip Mission",
            .Price = SKIP_PRICE,
            .Slot = slot,
            .Multipack = 0,
            .Desc = ""};
}
