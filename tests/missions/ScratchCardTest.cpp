/*
 * Checks the scratch card from the weighted draw through the rubbing to the payout. A test can
 * swap in its own prize rows, open a card through the menu, rub its panels and then read the
 * player's gold and the objects on screen. After opening a card the tests wait 0.4 seconds before
 * they touch it.
 */
#include "engine/audio/Mixer.h"
#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "foundation/config/DataConfigMrg.h"
#include "missions/scratch/ScratchCard.h"
#include "missions/scratch/ScratchCover.h"
#include "support/OlderMenuTest.h"

using namespace engine;

namespace {

class ScratchCardTest : public OlderMenuTest {
protected:
    void UsePrizes(const std::string& rows) {
        SetResource("config_lottes.csv", "Id,Name,Ratio,Slot,PrizeType\n" + rows);
        DataConfigMrg::Instance()->Init();
    }
};

TEST_F(ScratchCardTest, TheDrawSkipsRowsWithoutARatio) {
    // The running sums of the ratios are 2, 7 and 10, and a roll equal to a sum still belongs to
    // that row: 0 to 2 give row 1, 3 to 7 row 2, 8 and 9 row 3. Row 0 has the sum 0, so roll 0
    // would land on it if it were not passed over.
    UsePrizes("0,Never,0,0,Over\n1,A,2,0,Over\n2,B,5,0,Over\n3,C,3,0,Over\n");
    std::vector<int> rows(10);
    for (int roll = 0; roll < 10; ++roll) rows[roll] = ScratchCard::PrizeOfRoll(roll);
    EXPECT_THAT(rows, testing::ElementsAre(1, 1, 1, 2, 2, 2, 2, 2, 3, 3));
}

TEST_F(ScratchCardTest, ARubClearsSquaresAlongItsWay) {
    Menu().OnShowScratchCard({});
    driver.Wait(0.4F);
    auto& cover = World::Find("Left/Cover")->Require<ScratchCover>();
    const auto onScreen = [&](float x) {
        return Screen::FromWorld(cover.Owner().WorldMatrix() * Vec2{x + 0.25F, 0.25F});
    };
    // A move of 20.5 puts the middles of its first and last squares 16 pixels apart.
    for (const auto& [length, width] : {std::pair{3.0F, 0}, {4.5F, 31}, {20.5F, 47}}) {
        cover.Renew();
        cover.BeginRub(onScreen(0));
        EXPECT_FALSE(cover.RubTo(onScreen(length)));
        // A cleared square is 31 pixels on a side. A move of 3 clears nothing, 4.5 clears one
        // square, and 20.5 clears a strip of 31 + 16 = 47 by 31.
        EXPECT_EQ(cover.CountClear(0, static_cast<int>(cover.Owner().size.y)), width * 31) << length;
    }
}

TEST_F(ScratchCardTest, EachPanelPaysOnceAndAnotherCardKeepsTheCallOnClosing) {
    UsePrizes("0,Gold,2,250,Coin\n");
    Player().SetGold(1500);
    int closings = 0;
    // Opening a card takes 1000, not this Price: 1500 gold falls to 500.
    const MarketObjectInfo cheapTicket{.Name = "Ticket", .Price = 500, .Desc = ""};
    Menu().OnBuyLotteryTicket(&cheapTicket, [&] { ++closings; });
    driver.Wait(0.4F);

    for (const float below : {-50.0F, 50.0F, -10.0F}) Rub("Left", below);
    EXPECT_EQ(Player().gold(), 500);
    std::vector<std::string> heard;
    Shared<Mixer>().onPlay.Add([&](const AudioClip& clip) { heard.push_back(clip.name); });
    ClearPanel("Left");
    // The second clearing must add nothing: 500 + 250 stays 750.
    ClearPanel("Left");
    EXPECT_EQ(Player().gold(), 750);
    EXPECT_THAT(heard, testing::Each(testing::Not(testing::HasSubstr("sfxClaim"))));
    EXPECT_TRUE(IsOn("Left/Balloon"));
    EXPECT_FALSE(IsOn("btnOk"));

    ClearPanel("Right");
    // The right panel has brought the gold to 1000, which the next card uses up.
    Tap("btnBuy");
    EXPECT_EQ(Player().gold(), 0);
    EXPECT_FALSE(IsOn("Balloon"));
    ClearPanel("Left");
    ClearPanel("Right");
    EXPECT_EQ(closings, 0);
    Tap("btnOk");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Player().gold(), 500);
}

TEST_F(ScratchCardTest, ItemsAndBackgroundsAreWonForGood) {
    Player().SetPotion(2);
    ScratchCard::CollectLotte({LottePrizeType::Background, "", 1, 0});
    driver.Wait(2);
    ScratchCard::CollectLotte({LottePrizeType::ConsumeEX, "", 1, 2});
    Launch("MainMenu");
    // Both prizes are read after a new launch, so they must have been saved.
    EXPECT_EQ(Player().consumeObjects()[2], 1);
    EXPECT_EQ(Player().lotterUnlockedBackground(), 4);
}

}  // namespace
