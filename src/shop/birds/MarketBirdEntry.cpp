/*
 * Draws one bird's row from the bird tables and the player's record. Setup ties the row to an id
 * and resets its collapse. FillInfo redraws from the stored id and leaves the collapse alone, so
 * it suffices after a change.
 */
#include "shop/birds/MarketBirdEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/PlayerRecord.h"
#include "shop/birds/Birds.h"
#include "shop/birds/MarketBirdLevelGroup.h"

using namespace engine;

namespace {

constexpr Color UNOWNED = Color::Hex(0x606068);

}  // namespace

void MarketBirdEntry::Describe(TypeInfo& type) {
    CollapsibleEntry::Describe(type);
    using Self = MarketBirdEntry;
    type.Field("m_levelGroups", &Self::m_levelGroups).Field("m_equipButton", &Self::m_equipButton);
    type.Field("m_unequipButton", &Self::m_unequipButton);
}

void MarketBirdEntry::Setup(int birdId) {
    m_birdId = birdId;
    FillInfo();
    ResetCollapse();
}

void MarketBirdEntry::FillInfo() {
    const int eggs = Birds::EggsOf(m_birdId);
    m_nameText->text = Birds::Info(m_birdId).Name;
    m_descText->text = Birds::Info(m_birdId).Tip;
    m_iconImage->picture = &Birds::Portrait(m_birdId);
    m_iconImage->color = eggs > 0 ? Color{} : UNOWNED;
    MarketBirdLevelGroup::ShowEggs(m_levelGroups, eggs);

    // Being in either slot is enough. An equipped bird offers only unequip, an owned one only
    // equip, and one with 0 eggs and no slot offers neither.
    const bool equipped = Player().equipedBird0() == m_birdId || Player().equipedBird1() == m_birdId;
    m_equipButton->Owner().SetActive(!equipped && eggs > 0);
    m_unequipButton->Owner().SetActive(equipped);
}
