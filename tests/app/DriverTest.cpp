/*
 * Checks what the playtest driver takes to be visible to a player. Each test builds a tree of
 * labels and pictures from JSON, lets frames pass, and asks the driver about each label by its
 * text. The first covers labels that are faded, shrunk or covered, and the second the shapes of
 * picture that do or do not hide what lies beneath, for labels and for buttons. Later siblings are
 * drawn over earlier ones, so the order of the entries in the JSON matters.
 */
#include "engine/core/Error.h"
#include "playtest/Driver.h"
#include "support/AppTest.h"

namespace {

class DriverTest : public AppTest {};

// The cover and the panel are both touchable and equally large, so only their opacity sets them
// apart: the cover's alpha of 80 in hexadecimal is about half, and the label beneath still counts.
// The wrapper's label has no fading of its own and is lost through its parent's alpha of 0.
TEST_F(DriverTest, OnlyTheLabelsThatAPlayerCanSeeCount) {
    engine::Object& made = Make(R"json({"size": [540, 960],
        "/plain": {"pos": [0, 300], "size": [300, 40], "Text": {"text": "in plain sight"}},
        "/faded": {"pos": [0, 200], "size": [300, 40], "Text": {"text": "faded out", "color": "#ffffff00"}},
        "/shrunk": {"pos": [0, 100], "size": [300, 40], "scale": 0, "Text": {"text": "shrunk to nothing"}},
        "/dimmed": {"pos": [0, 0], "size": [300, 40], "Text": {"text": "under a dimmed cover"}},
        "/hidden": {"pos": [0, -100], "size": [300, 40], "Text": {"text": "under a panel"}},
        "/cover": {"pos": [0, 0], "size": [400, 80], "Image": {"color": "#00000080"}, "Touchable": {}},
        "/panel": {"pos": [0, -100], "size": [400, 80], "Image": {"color": "#203040"}, "Touchable": {},
                   "/label": {"size": [300, 40], "Text": {"text": "on the panel"}}},
        "/wrapper": {"pos": [0, -200], "size": [400, 80], "CanvasGroup": {"alpha": 0},
                     "/label": {"size": [300, 40], "Text": {"text": "in a faded card"}}}
    })json");
    Frames();
    ASSERT_TRUE(made.IsActive());
    // Labels are looked up by their text alone, so each text must occur just once in the tree.
    const std::pair<const char*, bool> cases[] = {
        {"in plain sight", true}, {"faded out", false},   {"shrunk to nothing", false}, {"under a dimmed cover", true},
        {"under a panel", false}, {"on the panel", true}, {"in a faded card", false},
    };
    for (const auto& [text, isSeen] : cases) EXPECT_EQ(Driver::ShowsText(text), isSeen) << text;
}

// Positions are those of centres, and several cases depend on exact sizes. The badge is 140 wide
// on a label of 300, so the label's ends stay in view, yet its covered middle decides. The corner
// picture spans -2 to 98 across and -102 to -2 down, so the label's middle at (0, -100) lies
// inside its rectangle, 2 from two edges, where only the rounding leaves it free. Moving or
// resizing either would test something else.
TEST_F(DriverTest, WhatIsDrawnOpaqueOverALabelsMiddleHidesIt) {
    // Each label has a picture drawn above it, none of which can be touched.
    engine::Object& made = Make(R"json({"size": [540, 960],
        "/a": {"pos": [0, 400], "size": [300, 40], "Text": {"text": "under a bare panel"}},
        "/b": {"pos": [0, 300], "size": [300, 40], "Text": {"text": "under a badge"}},
        "/c": {"pos": [0, 200], "size": [300, 40], "Text": {"text": "under a sprite"}},
        "/d": {"pos": [0, 100], "size": [300, 40], "Text": {"text": "in a frame's hollow"}},
        "/e": {"pos": [0, 0], "size": [300, 40], "Text": {"text": "under a see-through picture"}},
        "/f": {"pos": [0, -100], "size": [300, 40], "Text": {"text": "by a rounded corner"}},
        "/g": {"pos": [0, -200], "size": [300, 40], "Text": {"text": "beside a part fill"}},
        "/h": {"pos": [0, -300], "size": [300, 40], "Text": {"text": "under a faded panel"}},
        "/i": {"pos": [0, -400], "size": [300, 40], "Text": {"text": "past a clipped panel"}},
        "/j": {"pos": [0, 460], "size": [100, 30], "Text": {"text": "under a label"}},
        "/panel": {"pos": [0, 400], "size": [400, 80], "Image": {"color": "#203040"}},
        "/badge": {"pos": [0, 300], "size": [140, 60], "Image": {"picture": "Art/Ui/Kit/inset"}},
        "/sprite": {"pos": [0, 200], "Sprite": {"picture": "Art/Ui/Kit/inset"}},
        "/frame": {"pos": [0, 100], "size": [400, 80], "Image": {"picture": "Art/Ui/Kit/cardSelected"}},
        "/veil": {"pos": [0, 0], "size": [400, 80], "Image": {"picture": "Art/Ui/Kit/pill"}},
        "/corner": {"pos": [48, -52], "size": [100, 100], "Image": {"picture": "Art/Ui/Kit/inset"}},
        "/fill": {"pos": [0, -200], "size": [400, 80],
                  "Image": {"color": "#203040", "fill": "fromLeft", "fillAmount": 0.3}},
        "/faded": {"pos": [0, -300], "size": [400, 80], "Image": {"color": "#203040"}, "CanvasGroup": {"alpha": 0.5}},
        "/clip": {"pos": [-220, -400], "size": [60, 80], "CanvasGroup": {"clips": true},
                  "/panel": {"pos": [220, 0], "size": [400, 80], "Image": {"color": "#203040"}}},
        "/label": {"pos": [0, 460], "size": [100, 30], "Text": {"text": "drawn over a label"}},
        "/button": {"pos": [0, -470], "size": [200, 50], "Button": {},
                    "/well": {"size": [50, 50], "Image": {"color": "#203040"}},
                    "/icon": {"size": [40, 40], "Image": {"color": "#ffffff"}}},
        "/buried": {"pos": [-200, -470], "size": [60, 40], "Image": {"color": "#203040"}, "Button": {}},
        "/lid": {"pos": [-200, -470], "size": [80, 50], "Image": {"color": "#203040"}}
    })json");
    Frames();
    ASSERT_TRUE(made.IsActive());
    // The fill draws 0.3 of a width of 400, from -200 to -80, and so stops short of the middle at
    // 0. The clipped panel would span -200 to 200, but its parent shows only -250 to -190, which
    // again leaves the middle free.
    const std::pair<const char*, bool> cases[] = {
        {"under a bare panel", false},
        {"under a badge", false},
        {"under a sprite", false},
        {"in a frame's hollow", true},
        {"under a see-through picture", true},
        {"by a rounded corner", true},
        {"beside a part fill", true},
        {"under a faded panel", true},
        {"past a clipped panel", true},
        {"under a label", true},
    };
    for (const auto& [text, isSeen] : cases) EXPECT_EQ(Driver::ShowsText(text), isSeen) << text;

    // A button is seen with its icon on its well, and not under a picture that lies above.
    std::vector<std::string> buttons;
    for (const auto& [path, point] : Driver::Buttons()) buttons.push_back(path);
    // The exact match also proves that the buried button is left out, although its lid is a plain
    // picture that takes no touches.
    EXPECT_THAT(buttons, testing::ElementsAre(testing::EndsWith("/button")));
    Driver driver;
    // A path to a part of a button will do, even though the icon covers the middle of that part.
    EXPECT_NO_THROW(driver.Click("button/well"));
    // A covered button must raise an error, or a script would seem to press what no player could
    // reach.
    EXPECT_THROW(driver.Click("buried"), engine::Error);
}

}  // namespace
