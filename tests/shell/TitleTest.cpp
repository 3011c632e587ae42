/*
 * Checks the way from the title to the menu, the scene loader's callback and the helper that makes
 * list entries from templates. The loading cover, LoadingLayer, serves the last test merely as a
 * class that has a template.
 */
#include "engine/input/Input.h"
#include "shell/title/LoadingLayer.h"
#include "shell/title/Main.h"
#include "shell/widgets/UIHelper.h"
#include "support/OlderMenuTest.h"

using namespace engine;

using TitleTest = OlderMenuTest;

TEST_F(TitleTest, ATouchAndAKeyInQuickSuccessionOpenTheMenuAndLeaveNoCoverBehind) {
    Launch("Title");
    driver.Wait(1);
    EXPECT_EQ(Scenes::Current(), "Title");

    driver.Press({100, 100});
    Input::SendKey(Key::Space, true);
    driver.Release();
    // The touch and the key each put up a cover, and both must be gone once the menu is open.
    EXPECT_EQ(World::FindAll<LoadingLayer>().size(), 2U);

    driver.Wait(0.2F);
    EXPECT_EQ(Scenes::Current(), "MainMenu");
    EXPECT_EQ(World::Find<LoadingLayer>(), nullptr);
}

TEST_F(TitleTest, TheLoaderCallsBackInTheNewScene) {
    std::vector<std::string> calledIn;
    Main::Instance()->LoadScene("TestMarket", [&] { calledIn.push_back(Scenes::Current()); });
    driver.Wait(0.5F);
    EXPECT_THAT(calledIn, testing::ElementsAre("TestMarket"));
    EXPECT_TRUE(Shows("Scratch Card"));
}

TEST_F(TitleTest, TheFactoryGrowsAndShrinksAListAndKnowsNoClassWithoutATemplate) {
    EXPECT_EQ(UIHelper::New<UIHelper>(), nullptr);

    Object& holder = Object::Create("List");
    std::vector entries{UIHelper::New<LoadingLayer>(&holder)};
    for (const int size : {5, 1, 0, 3}) {
        UIHelper::ResizeListEntries(entries, size);
        // Shrinking hides entries and keeps them: after 5, the sizes 1, 0 and 3 still leave five
        // children, of which the first 1, 0 and 3 are active.
        ASSERT_EQ(holder.ChildCount(), 5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(holder.ChildAt(i).IsActive(), i < size) << size;
    }
}
