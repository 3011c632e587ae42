/*
 * Fills the widgets of one panel variant from an upgrade and switches its view on only if the
 * variant matches. Texts and button are set even when it does not match, so a hidden variant needs
 * its widgets bound too.
 */
#include "shop/upgrades/Upgrade_Element.h"

#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void Upgrade_Element::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = Upgrade_Element;
    type.Field("txtPrice", &Self::txtPrice).Field("iconCoin", &Self::iconCoin).Field("iconToken", &Self::iconToken);
    type.Field("txtDescription", &Self::txtDescription).Field("txtNameUpgrade", &Self::txtNameUpgrade);
    type.Field("upgradeButton", &Self::upgradeButton);
    type.Field("conditionRequire", &Self::conditionRequire).Field("titleRequire", &Self::titleRequire);
    type.Field("disableButtonSprite", &Self::disableButtonSprite);
    type.Field("activeButtonSprite", &Self::activeButtonSprite);
    // The names stand in the order of UpgradeViewType.
    type.Choice("viewType", &Self::viewType, {"Normal", "Unlocked", "NotRequire"}).Field("view", &Self::view);
}

void Upgrade_Element::Show(const UpgradeSlot& upgrade, const std::string& priceText) const {
    const bool isOwned = upgrade.HasBoughtItem();
    view->SetActive(viewType == upgrade.viewType());
    txtDescription->text = upgrade.description;
    txtNameUpgrade->text = upgrade.name;
    upgradeButton->Owner().SetActive(!isOwned);
    iconCoin->Parent()->SetActive(!isOwned);
    conditionRequire->SetActive(upgrade.viewType() == UpgradeViewType::Normal);
    // This reports only a missing previous step. An upgrade that lacks just a prerequisite gets a
    // disabled button without this title.
    titleRequire->SetActive(!isOwned && upgrade.HasBlock());
    // An owned upgrade may be free and have no currency to read below.
    if (isOwned) return;

    upgradeButton->interactable = upgrade.IsForSale();
    upgradeButton->Owner().Require<Image>().picture = upgrade.IsForSale() ? activeButtonSprite : disableButtonSprite;
    const bool costsGold = upgrade.currency->currency == CataloguePrice::COINS;
    iconCoin->SetActive(costsGold);
    iconToken->SetActive(!costsGold);
    txtPrice->text = priceText;
}
