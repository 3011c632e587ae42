/*
 * Checks how brains from a run are poured into the grid and traded for scratch cards. ReturnWith
 * sets the brains held and the run's result, then gets past the quests to the grid; the tests wait
 * for the pour and compare the grid with the player's record.
 */
#include "engine/ui/Image.h"
#include "support/OlderMenuTest.h"

using namespace engine;

namespace {

class BrainCollectionTest : public OlderMenuTest {
protected:
    static GameReultData& Result() { return LocalPlayerProfile::Instance()->gameResultData(); }

    static int FilledPlaces() {
        const auto isFilled = [](const Object* cell) { return cell->Require<Image>().IsEnabled(); };
        return static_cast<int>(std::ranges::count_if(World::Find("Grid")->Children(), isFilled));
    }

    /// Comes back from a run and closes the quests.
    void ReturnWith(int held, int collected) {
        Launch("MainMenu");
        Player().SetBrain(held);
        // The result has to be in place before the wait, during which the menu picks it up.
        Result() = {.HaveData = true, .BrainCollected = collected};
        driver.Wait(1);
        EXPECT_FALSE(IsOn("Grid"));
        Tap("QuestComplete_popup/Frame/btnOk");
        Tap("btnClose");
    }
};

TEST_F(BrainCollectionTest, EachFullGridWinsACardAndTheRestStays) {
    struct Case {
        int held, collected, cards, left;
    };
    // A full grid is 100 brains. 90 + 25 = 115 wins one card and leaves 15; 0 + 250 wins two and
    // leaves 50; 30 + 50 stays at 80 without a card.
    for (const Case& c : {Case{30, 50, 0, 80},
                          {0, 1, 0, 1},
                          {42, 0, 0, 42},
                          {90, 25, 1, 15},
                          {0, 100, 1, 0},
                          {100, 0, 1, 0},
                          {0, 250, 2, 50}}) {
        SCOPED_TRACE(fmt::format("{} + {}", c.held, c.collected));
        ReturnWith(c.held, c.collected);
        // The grid opens with the brains held before, and the collected ones arrive during the
        // waits below.
        EXPECT_EQ(FilledPlaces(), c.held);
        int cards = 0;
        // The limit of five keeps an endless row of cards from hanging the test; the count then
        // fails instead.
        for (driver.Wait(4); IsOn("Left/Cover") && cards < 5; driver.Wait(4)) {
            ++cards;
            ClearPanel("Left");
            ClearPanel("Right");
            Tap("ScratchCard(Clone)/Frame/btnOk");
        }
        EXPECT_EQ(cards, c.cards);
        EXPECT_EQ(Player().brain(), c.left);
        EXPECT_EQ(FilledPlaces(), c.left);
        EXPECT_FALSE(Result().HaveData);
    }
}

TEST_F(BrainCollectionTest, ClosingEarlyLosesNoBrainAndTheButtonsWaitForThePour) {
    ReturnWith(10, 20);
    Tap("btnClose");
    // While the brains pour, nothing can be pressed. Both amounts must still add up to 30
    // afterwards.
    EXPECT_THAT(Driver::Buttons(), testing::IsEmpty());
    driver.Wait(3);
    Tap("btnBrains");
    driver.Wait(3);
    EXPECT_EQ(Player().brain(), 30);
}

}  // namespace
