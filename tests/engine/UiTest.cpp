#include "Probe.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

using namespace engine;

namespace {

const Vec2 MIDDLE{270, 480};

class UiTest : public EngineTest {
protected:
    UIElement& MakeDialog() {
        return Make(R"json({"size": 400, "Probe": {}, "Touchable": {}, "UIElement": {
            "onShowStart": "Probe.Note(\"showing\")", "onShown": "Probe.Note(\"shown\")",
            "onHideStart": "Probe.Note(\"hiding\")", "onHidden": "Probe.Note(\"hidden\")"},
            "/Ok": {"size": 50, "Button": {"onClick": "Probe.Ping"}}})json")
            .Require<UIElement>();
    }

    /// Press and release within one frame.
    void Tap(Vec2 point) {
        Input::SendPress(point);
        Input::SendRelease();
        Frames(2);
    }
};

TEST_F(UiTest, ElementEventsComeAfterTheCall) {
    UIElement& dialog = MakeDialog();
    Time::SetScale(0);
    const auto after = [&](const Action& calls) {
        calls();
        EXPECT_EQ(Taken(), Calls{});
        Wait(1);
        return Taken();
    };
    EXPECT_EQ(after([&] { dialog.Hide(true); }), Calls{});
    EXPECT_EQ(after([&] { dialog.Show(true); }), (Calls{"Made showing", "Made shown"}));
    EXPECT_EQ(after([&] { dialog.Hide(), dialog.Show(); }), (Calls{"Made hiding", "Made showing", "Made shown"}));
    EXPECT_EQ(after([&] { dialog.Hide(true); }), (Calls{"Made hiding", "Made hidden"}));
    EXPECT_EQ(after([&] { dialog.Show(true), dialog.Hide(); }), (Calls{"Made showing", "Made hiding", "Made hidden"}));
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(dialog.Owner().IsActive());
}

TEST_F(UiTest, TheTopmostShownDialogTakesTheTouchAndAHidingOneOnlyBlocksIt) {
    UIElement& first = MakeDialog();
    UIElement& second = MakeDialog();
    first.Owner().name = "First";
    const auto pings = [&] {
        Tap(MIDDLE);
        Calls calls = Taken();
        std::erase_if(calls, [](const std::string& call) { return !call.ends_with("ping"); });
        return calls;
    };
    EXPECT_EQ(pings(), Calls{});
    second.Show(true);
    first.Show(true);
    EXPECT_EQ(pings(), Calls{"First ping"});
    first.Hide();
    EXPECT_EQ(pings(), Calls{});
    Wait(1);
    EXPECT_EQ(pings(), Calls{"Made ping"});
}

TEST_F(UiTest, AGridRecyclesItsCellsAndADragIsNoClick) {
    SetResource("Test/Cell.json", R"({"size": 100, "Button": {}})");
    auto& grid =
        Make(R"({"size": [200, 300], "RecyclingGrid": {"cell": "Test/Cell", "columns": 2}})").Require<RecyclingGrid>();
    std::map<Object*, int> shown;
    int clicked = -1;
    grid.onCreateCell = [&](Object& cell) { cell.Require<Button>().onClick.Add([&] { clicked = shown[&cell]; }); };
    grid.onBindCell = [&](Object& cell, int index) { shown[&cell] = index; };
    grid.SetCount(101);

    Input::SendPress(MIDDLE);
    Input::SendMove(MIDDLE + Vec2{0, 40});
    Frames(2);
    Input::SendRelease();
    Wait(3);
    EXPECT_EQ(clicked, -1);
    EXPECT_GT(grid.Offset(), 40);

    Input::SendWheel(-1000);
    Wait(3);
    EXPECT_EQ(grid.Offset(), 51 * 100 - 300);
    Tap(MIDDLE + Vec2{-50, -100});
    EXPECT_EQ(clicked, 100);
    EXPECT_EQ(shown.size(), 8U);
}

TEST_F(UiTest, WhatIsPressedWhileTheInputIsCapturedStaysUnseen) {
    Input::SetCaptured(true);
    Input::SendKey(Key::Back, true);
    Input::SendPress(MIDDLE);
    Frames();
    Input::SetCaptured(false);
    Input::SendKey(Key::Back, false);
    Frames();
    EXPECT_FALSE(Input::WentUp(Key::Back));
    EXPECT_FALSE(Input::GetTouch());

    Input::SendKey(Key::Back, true);
    Input::SendKey(Key::Back, false);
    Frames();
    EXPECT_TRUE(Input::WentDown(Key::Back) && !Input::WentUp(Key::Back));
    Frames();
    EXPECT_TRUE(Input::WentUp(Key::Back));
}

TEST_F(UiTest, TextShrinksToFitAndOnlyRichTextHasMarkup) {
    auto& text = Make(R"({"size": [100, 30], "Text": {"text": "9,999,999,999", "fontSize": 30}})").Require<Text>();
    EXPECT_LE(text.PreferredSize().x * text.FittedSize() / 30, 100.1);
    EXPECT_GT(text.FittedSize(), 10);

    text.text = "<color=#ff0000>a</color>\xFF";
    EXPECT_EQ(text.PlainText(), "<color=#ff0000>a</color>\uFFFD");
    text.rich = true;
    EXPECT_EQ(text.PlainText(), "a\uFFFD");
}

TEST_F(UiTest, TheGlyphSheetGrowsUntilAFrameFitsIt) {
    Make(R"({"Text": {"text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "fontSize": 190, "outline": 0.1}})");
    DrawList list;
    const auto glyphsPainted = [&] {
        Shared<Stage>().Paint(list, Rect::Around({}, Vec2{4000}), Vec2{4000});
        return list.Batches().front().vertices.size() / 4;
    };
    EXPECT_LT(glyphsPainted(), 2 * 26U);
    while (Font::MakeRoomForGlyphs()) glyphsPainted();
    EXPECT_EQ(glyphsPainted(), 2 * 26U);
}

TEST_F(UiTest, BatchesMergeOnlyWhereThatKeepsTheOrder) {
    const auto batchesOfButtons = [&](int spacing) {
        Object& row = Make(fmt::format(
            R"({{"Layout": {{"columns": 1, "spacing": {}}}, "/b": {{"repeat": 4, "base": "Kit/Button", "with": {{"text": "GO"}}}}}})",
            spacing));
        DrawList list;
        Shared<Stage>().Paint(list, Screen::View(), Screen::Size());
        row.Destroy();
        return list.Batches().size();
    };
    EXPECT_EQ(batchesOfButtons(10), 2U);
    EXPECT_EQ(batchesOfButtons(-70), 8U);
}

}  // namespace
