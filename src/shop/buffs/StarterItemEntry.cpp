/*
 * Looks a slot up in the market's configuration and the player's stock, and writes both labels
 * from the result.
 */
#include "shop/buffs/StarterItemEntry.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/player/LocalPlayerProfile.h"

void StarterItemEntry::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    using Self = StarterItemEntry;
    type.Field("button", &Self::m_button).Field("nameText", &Self::m_nameText).Field("remainText", &Self::m_remainText);
}

void StarterItemEntry::Setup(int comsumeSlot) {
    const MarketObjectInfo* item = DataConfigMrg::Instance()->GetMarketConsumeObject(comsumeSlot);
    const std::vector<int>& stock = LocalPlayerProfile::Instance()->gameData().consumeObjects();
    m_nameText->text = item ? item->Name : "";
    // The stock is read only for a known slot, and at() throws if the list is too short for it. A
    // stock of 3 gives "x 3".
    m_remainText->text = item ? fmt::format("x {}", stock.at(comsumeSlot)) : "";
}
