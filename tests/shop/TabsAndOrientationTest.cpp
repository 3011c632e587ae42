/*
 * Builds small scenes from JSON to test two widgets apart from the shop: tab rows that follow each
 * other, and a view that switches with the screen's orientation.
 */
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/camera/ChangeView.h"
#include "shell/widgets/TabGroup.h"
#include "support/GameTest.h"

using namespace engine;

using TabsAndOrientationTest = GameTest;

TEST_F(TabsAndOrientationTest, OneTabIsSelectedInItsRowAndInTheMirroredOne) {
    // Two rows of three tabs, each naming the other as its mirror and opening on the middle tab.
    // The mutual link must not make them select each other without end.
    const Object& root = Make(R"({
        "/${row}": {
            "repeat": [{"row": "A", "mirror": "../B"}, {"row": "B", "mirror": "../A"}],
            "TabController": {"btnTabs": ["Tab0", "Tab1", "Tab2"], "firstActiveTabIndex": 1,
                              "tabControllerExtant": "${mirror}"},
            "/Tab${t}": {"repeat": [{"t": 0}, {"t": 1}, {"t": 2}],
                         "Button": {}, "TabGroup": {"tabGroup": ["page"], "objEnable": "look"},
                         "/page": {}, "/look": {}}
        }})");
    // One digit for each tab, row A first: "010010" means that the middle page is shown in both
    // rows.
    const auto shownPages = [&] {
        std::string shown;
        for (const char* tab : {"A/Tab0", "A/Tab1", "A/Tab2", "B/Tab0", "B/Tab1", "B/Tab2"}) {
            shown += root.At(tab).At("page").IsActive() ? '1' : '0';
        }
        return shown;
    };
    Frames();
    EXPECT_EQ(shownPages(), "010010");
    // The second round selects a tab that is already selected, which must change nothing.
    for (int time = 0; time < 2; ++time) {
        root.At<TabGroup>("A/Tab2").OnSelectTab();
        EXPECT_EQ(shownPages(), "001001");
    }
    EXPECT_TRUE(root.At("A/Tab0/look").IsActive()) << "a look without its opposite is left alone";
}

TEST_F(TabsAndOrientationTest, ASquareScreenCountsAsLandscapeButEveryFrameEndsInPortrait) {
    const Object& root = Make(R"({
        "ChangeView": {"portrailCanvasGroup": "Tall", "landscapeCanvasGroup": "Wide", "alwaysHide": true},
        "/Tall": {"CanvasGroup": {}}, "/Wide": {"CanvasGroup": {}}})");
    Screen::SetSize({600, 600});
    // Called directly, so that the square size is judged before a frame can set the orientation
    // back.
    root.Require<ChangeView>().Check();
    EXPECT_TRUE(root.At("Wide").IsActive());
    EXPECT_FALSE(root.At<CanvasGroup>("Tall").blocksTouches);

    Frames();
    EXPECT_EQ(ResolutionManager::orient(), ResolutionManager::PORTRAIT);
    EXPECT_FALSE(root.At("Wide").IsActive());
    EXPECT_EQ(root.At<CanvasGroup>("Tall").alpha, 1);
}
