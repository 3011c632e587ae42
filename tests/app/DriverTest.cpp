#include "playtest/Driver.h"
#include "support/AppTest.h"

namespace {

class DriverTest : public AppTest {};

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
    const std::pair<const char*, bool> cases[] = {
        {"in plain sight", true}, {"faded out", false},   {"shrunk to nothing", false}, {"under a dimmed cover", true},
        {"under a panel", false}, {"on the panel", true}, {"in a faded card", false},
    };
    for (const auto& [text, isSeen] : cases) EXPECT_EQ(Driver::ShowsText(text), isSeen) << text;
}

}  // namespace
