/*
 * Checks the shop's catalogue against the other data it has to agree with: the hat pictures, the
 * upgrade config and the older market's table. No menu is opened; the groups are read directly.
 * One test also buys the upgrades one after another to prove that their conditions can be met, and
 * the last feeds in a broken item.
 */
#include "engine/core/Error.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"
#include "foundation/config/DataConfigMrg.h"
#include "shop/ShopCatalogue.h"
#include "shop/upgrades/UpgradeConfig.h"
#include "shop/upgrades/UpgradeSlot.h"
#include "support/GameTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

using CatalogueTest = GameTest;

TEST_F(CatalogueTest, EveryHatHasItsOwnPicturesAndIsSoldInOneCurrency) {
    const CatalogueGroup& hats = *ShopCatalogue::FindGroup(ShopCatalogue::HATS);
    std::vector<const Picture*> fronts = Picture::InFolder("Hat/Monster");
    // A hat can have several pictures in the folder, so the fronts alone are counted, one for each
    // hat.
    std::erase_if(fronts, [](const Picture* picture) { return !picture->name.ends_with("front"); });
    ASSERT_EQ(hats.items.size(), fronts.size());
    for (int i = 0; i < std::ssize(fronts); ++i) {
        const CatalogueItem& hat = hats.items[i];
        SCOPED_TRACE(hat.id);
        // Two hats with one id would fail here, as the id could not lead to both places.
        EXPECT_EQ(hats.IndexOf(hat.id), i);
        EXPECT_EQ(hat.icon, fronts[i]);
        EXPECT_EQ(hat.prices[0].currency, CataloguePrice::COINS);
        EXPECT_EQ(hat.prices[1].currency, CataloguePrice::TOKEN);
        // Compares two truth values, so exactly one of the two prices must be above zero.
        EXPECT_NE(hat.prices[0].amount > 0, hat.prices[1].amount > 0);
        EXPECT_LT(hat.prices[3].amount, 0);
    }
}

TEST_F(CatalogueTest, EveryListedUpgradeCanBeReachedAndNoneIsFree) {
    // UpgradeConfig::Instance is used below, so the shop's managers are created first.
    Template::Get("Managers/Shop").Instantiate();
    const CatalogueGroup& group = *ShopCatalogue::FindGroup(ShopCatalogue::UPGRADES);
    ASSERT_LE(group.items.size(), DataConfigMrg::Instance()->marketUpgradeInfos().size());

    std::vector<UpgradeSlot> waiting;
    for (int i = 0; i < std::ssize(group.items); ++i) {
        const UpgradeSlot upgrade = UpgradeSlot::Of(group, i);
        SCOPED_TRACE(upgrade.hatID);
        EXPECT_EQ(UpgradeConfig::Instance()->FindUpgrade(ConditionOfUpgrade(i))->nameUpgrade, upgrade.hatID);
        // Each form has four steps in a row: item 6 is row 1, step 2.
        EXPECT_EQ(upgrade.PlaceInId().row, i / 4);
        EXPECT_EQ(upgrade.PlaceInId().step, i % 4);
        EXPECT_LE(upgrade.Conditions().size(), 2U) << "the panel has no room for more";
        const auto form = static_cast<BonusType>(i / 4);
        // A negative first price marks an upgrade as not listed; zero would count as listed.
        const bool isListed = group.items[i].prices.front().amount >= 0;
        EXPECT_EQ(isListed, form != BonusType::UFO && form != BonusType::Mecha);
        EXPECT_EQ(isListed, upgrade.currency.has_value());
        EXPECT_EQ(isListed, DataConfigMrg::Instance()->marketUpgradeInfos()[i].Price >= 0) << "in the older market";
        if (isListed && !upgrade.HasBoughtItem()) waiting.push_back(upgrade);
    }
    // Each round buys one upgrade that is for sale, which may meet the conditions of others. If
    // some wait for each other in a circle, a round finds nothing and the test names the first one
    // left.
    while (!waiting.empty()) {
        const auto next = std::ranges::find_if(waiting, &UpgradeSlot::IsForSale);
        ASSERT_NE(next, waiting.end()) << waiting.front().hatID << " can never be bought";
        next->Grant();
        waiting.erase(next);
    }
}

TEST_F(CatalogueTest, AMalformedItemIsNamed) {
    SetResource("Config/ShopCatalogue.json",
                R"({"HATSHOP": [{"id": "a", "title": "A", "icon": "Art/Ui/Icons/hat", "prices": [["coins", 1]]}]})");
    // The item has one price instead of four. The call sits in a lambda so that the matcher can
    // catch what it throws.
    EXPECT_THAT([] { ShopCatalogue::FindGroup(ShopCatalogue::HATS); },
                ThrowsMessage<Error>(HasSubstr("ShopCatalogue.json: item 0 of HATSHOP: it needs 4 prices")));
}
