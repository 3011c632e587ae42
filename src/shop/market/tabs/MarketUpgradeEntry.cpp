/*
 * Works out the state of an upgrade from the config table and the player's saved flags and
 * potions, and draws its card to match. The helpers look everything up by slot at each call and
 * cache nothing. A card therefore shows a purchase only after SetInfo has run again, while
 * IsOnOffer gives the current answer at once.
 */
#include "shop/market/tabs/MarketUpgradeEntry.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "run/PlayerRecord.h"
#include "shop/ShopCatalogue.h"

using namespace engine;

namespace {

const MarketUpgradeInfo& Upgrade(int slot) {
    return DataConfigMrg::Instance()->marketUpgradeInfos().at(slot);
}

// With groups of 4, slots 0, 4 and 8 each start a group.
bool IsFirstOfGroup(int slot) {
    return slot % MarketUpgradeGroup::SIZE == 0;
}

/// As in the game's shop, a negative price keeps an upgrade off sale.
bool IsForSale(int slot) {
    return Upgrade(slot).Price >= 0;
}

bool IsBought(int slot) {
    return Player().boughtSkillUpgrades().at(slot);
}

// Potions are a threshold that is compared here and not spent.
bool HasPotionsFor(int slot) {
    return Player().potion() >= Upgrade(slot).PotionRequire;
}

// An unbought predecessor does not lock the slot if it is free and its potions are reached. The
// group test has to come first: slot 0 has no predecessor, and looking up slot -1 would throw.
bool IsLockedByPrevious(int slot) {
    const int previous = slot - 1;
    return !IsFirstOfGroup(slot) && !IsBought(previous) && (!HasPotionsFor(previous) || Upgrade(previous).Price != 0);
}

}  // namespace

void MarketUpgradeEntry::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = MarketUpgradeEntry;
    type.Field("m_iconImage", &Self::m_iconImage).Field("m_nameText", &Self::m_nameText);
    type.Field("m_lockLayer", &Self::m_lockLayer).Field("m_potionRequiteText", &Self::m_potionRequiteText);
    type.Field("m_button", &Self::m_button);
}

// Gold is not checked here; the panel finds out when it tries to charge.
bool MarketUpgradeEntry::IsOnOffer(int slot) {
    return !IsFirstOfGroup(slot) && IsForSale(slot) && !IsBought(slot) && !IsLockedByPrevious(slot) &&
           HasPotionsFor(slot);
}

void MarketUpgradeEntry::SetInfo(int slot) {
    const std::vector<CatalogueItem>& inShop = ShopCatalogue::FindGroup(ShopCatalogue::UPGRADES)->items;
    // A slot past the end of the shop's group keeps the picture that the card already has.
    if (slot < std::ssize(inShop)) m_iconImage->picture = inShop[slot].icon;
    m_nameText->text = Upgrade(slot).Name;
    // The first of a group is locked by potions alone. The others stay under the lock until
    // bought, even while they are on offer.
    m_lockLayer->SetActive(IsFirstOfGroup(slot) ? !HasPotionsFor(slot) : !IsBought(slot));
    if (IsLockedByPrevious(slot)) {
        m_potionRequiteText->text = "LockByPrev";
    } else {
        m_potionRequiteText->text = HasPotionsFor(slot) ? "" : std::to_string(Upgrade(slot).PotionRequire);
    }
}

void MarketUpgradeGroup::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = MarketUpgradeGroup;
    type.Field("m_upgradeEntries", &Self::m_upgradeEntries);
}
