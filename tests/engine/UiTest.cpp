/*
 * Drives the interface from touch to paint. Input is queued with the Send functions and takes
 * effect when frames run, after which the tests read what probes, buttons or the grid noted. Text
 * is checked at two levels: TextLayout is parsed and then broken into lines to see where each
 * glyph lands, and the stage is painted into a DrawList whose batches and vertices are counted.
 * The helpers at the top turn a layout into something that can be compared.
 */
#include <filesystem>

#include "Probe.h"
#include "engine/core/Encoding.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIElement.h"

using namespace engine;

namespace {

// In the coordinates that touches use, objects made without a position lie under this point.
const Vec2 MIDDLE{270, 480};

/// What a line shows from left to right: the forms drawn, by where they stand.
std::u32string SeenFromTheLeft(std::string_view text) {
    // Parse has to come before Break, which works on the parsed glyphs; the width of 1000 is meant
    // to keep these short texts on one line.
    TextLayout layout;
    layout.Parse(text, false, Font::Get("body"));
    layout.Break(1000);
    // The layout's own order need not be the order on screen, so the glyphs are sorted by x; the
    // sort is stable so that glyphs at the same x keep their order.
    std::ranges::stable_sort(layout.glyphs, {}, &TextLayout::Glyph::x);
    std::u32string seen;
    for (const auto& glyph : layout.glyphs) {
        if (glyph.form != 0) seen += glyph.form;
    }
    return seen;
}

/// A line laid out, with the ink of each of its glyphs where the layout puts it, y up from the baseline; empty for a
/// glyph that draws nothing.
struct InkedLine {
    TextLayout layout;
    std::vector<Rect> inks;

    // Adds one rectangle for each glyph, so inks and layout.glyphs share their indices; the checks
    // on marks depend on that.
    explicit InkedLine(std::string_view text) {
        const Font& font = Font::Get("body");
        layout.Parse(text, false, font);
        layout.Break(1000);
        for (const auto& glyph : layout.glyphs) {
            const Rect ink = glyph.form > ' ' ? font.Ink(glyph.form) : Rect{};
            const Vec2 pen = Vec2{glyph.x, 0} + glyph.shift;
            // An empty ink stays at zero and is not moved to the pen, where it would lie as a
            // point among the letters.
            inks.push_back(ink.Size() == Vec2{0} ? Rect{} : Rect{ink.min + pen, ink.max + pen});
        }
    }

    float Width() const { return layout.Size().x; }
    // Leaves out marks and glyphs without ink, so that a text with marks can be compared with the
    // same text without them.
    std::u32string DrawnLetters() const {
        std::u32string drawn;
        for (size_t i = 0; i < inks.size(); ++i) {
            if (inks[i].Width() > 0 && !IsMark(layout.glyphs[i].character)) drawn += layout.glyphs[i].form;
        }
        return drawn;
    }
    // The combining diacritical marks of Unicode, and the Arabic vowel signs from fathatan to
    // sukun.
    static bool IsMark(char32_t character) {
        return (character >= 0x0300 && character <= 0x036F) || (character >= 0x064B && character <= 0x0652);
    }
};

/// Whether the app has a file of that name open.
bool HasOpen(std::string_view fileName) {
    // On Linux this folder holds one link for each open file descriptor of the process.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // An entry may be gone by the time it is read. With the error argument that gives an empty
        // path, which does not match, instead of an exception.
        if (std::filesystem::read_symlink(entry.path(), error).filename() == fileName) return true;
    }
    return false;
}

class UiTest : public EngineTest {
protected:
    // The dialog starts hidden and notes each of its four events. The button has no Probe of its
    // own; its click reaches the dialog's, so a ping carries the dialog's name.
    UIElement& MakeDialog() {
        return Make(R"json({"size": 400, "Probe": {}, "Touchable": {}, "UIElement": {
            "onShowStart": "Probe.Note(\"showing\")", "onShown": "Probe.Note(\"shown\")",
            "onHideStart": "Probe.Note(\"hiding\")", "onHidden": "Probe.Note(\"hidden\")"},
            "/Ok": {"size": 50, "Button": {"onClick": "Probe.Ping"}}})json")
            .Require<UIElement>();
    }

    /// Press and release within one frame.
    void Tap(Vec2 point) {
        // Both are sent before a frame runs; the second frame gives the release a frame of its own
        // after the press.
        Input::SendPress(point);
        Input::SendRelease();
        Frames(2);
    }
};

TEST_F(UiTest, ElementEventsComeAfterTheCall) {
    UIElement& dialog = MakeDialog();
    // With game time stopped, the dialogs still have to open and close, so they cannot depend on
    // scaled time.
    Time::SetScale(0);
    // Checks that nothing is noted while the calls run, then waits and returns what came
    // afterwards.
    const auto after = [&](const Action& calls) {
        calls();
        EXPECT_EQ(Taken(), Calls{});
        Wait(1);
        return Taken();
    };
    // The dialog is hidden already, so hiding it again brings no event.
    EXPECT_EQ(after([&] { dialog.Hide(true); }), Calls{});
    EXPECT_EQ(after([&] { dialog.Show(true); }), (Calls{"Made showing", "Made shown"}));
    // The later call wins: the hide has begun but is cut off, so "hidden" does not come. Two lines
    // below, "shown" is missing for the same reason.
    EXPECT_EQ(after([&] { dialog.Hide(), dialog.Show(); }), (Calls{"Made hiding", "Made showing", "Made shown"}));
    EXPECT_EQ(after([&] { dialog.Hide(true); }), (Calls{"Made hiding", "Made hidden"}));
    EXPECT_EQ(after([&] { dialog.Show(true), dialog.Hide(); }), (Calls{"Made showing", "Made hiding", "Made hidden"}));
    // Being hidden is a state of the element; its object stays active.
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(dialog.Owner().IsActive());
}

TEST_F(UiTest, TheTopmostShownDialogTakesTheTouchAndAHidingOneOnlyBlocksIt) {
    UIElement& first = MakeDialog();
    UIElement& second = MakeDialog();
    // The second dialog keeps the name Made, so the pings tell which of the two was touched.
    first.Owner().name = "First";
    const auto pings = [&] {
        Tap(MIDDLE);
        Calls calls = Taken();
        // Showing and hiding leave notes of their own, which are dropped here.
        std::erase_if(calls, [](const std::string& call) { return !call.ends_with("ping"); });
        return calls;
    };
    EXPECT_EQ(pings(), Calls{});
    // The first dialog was made earlier but is shown later, and it takes the touch: the order of
    // showing counts, not that of making.
    second.Show(true);
    first.Show(true);
    EXPECT_EQ(pings(), Calls{"First ping"});
    // While the first dialog is on its way out, it neither answers the touch nor lets it through
    // to the one below. After the wait the second can be reached.
    first.Hide();
    EXPECT_EQ(pings(), Calls{});
    Wait(1);
    EXPECT_EQ(pings(), Calls{"Made ping"});
}

TEST_F(UiTest, AGridRecyclesItsCellsAndADragIsNoClick) {
    SetResource("Test/Cell.json", R"({"size": 100, "Button": {}})");
    auto& grid =
        Make(R"({"size": [200, 300], "RecyclingGrid": {"cell": "Test/Cell", "columns": 2}})").Require<RecyclingGrid>();
    // Holds the latest index bound to each cell. Since entries are never removed, its size is also
    // the number of different cells that were ever bound.
    std::map<Object*, int> shown;
    int clicked = -1;
    // The index is looked up at the moment of the click, because a recycled cell stands for
    // another index than when it was created.
    grid.onCreateCell = [&](Object& cell) { cell.Require<Button>().onClick.Add([&] { clicked = shown[&cell]; }); };
    grid.onBindCell = [&](Object& cell, int index) { shown[&cell] = index; };
    grid.SetCount(101);

    Input::SendPress(MIDDLE);
    // A move of 40 before the release turns the press into a drag. The offset ends above 40, so
    // the grid goes on moving after it is let go.
    Input::SendMove(MIDDLE + Vec2{0, 40});
    Frames(2);
    Input::SendRelease();
    Wait(3);
    EXPECT_EQ(clicked, -1);
    EXPECT_GT(grid.Offset(), 40);

    Input::SendWheel(-1000);
    Wait(3);
    // 101 cells in two columns make 51 rows of 100, and the view shows 300, so the scroll stops at
    // 4800.
    EXPECT_EQ(grid.Offset(), 51 * 100 - 300);
    // The point lies in the left column of the lowest visible row. Fifty full rows hold indices 0
    // to 99, so the last row has just index 100.
    Tap(MIDDLE + Vec2{-50, -100});
    EXPECT_EQ(clicked, 100);
    // Three rows fill the view and a fourth shows while it is between rows: four rows of two cells
    // serve all 101.
    EXPECT_EQ(shown.size(), 8U);
}

TEST_F(UiTest, WhatIsPressedWhileTheInputIsCapturedStaysUnseen) {
    // The key and the touch both begin under capture. Once it ends, the key's release is not
    // reported, as its press never was, and the touch stays unseen although it is still down.
    Input::SetCaptured(true);
    Input::SendKey(Key::Back, true);
    Input::SendPress(MIDDLE);
    Frames();
    Input::SetCaptured(false);
    Input::SendKey(Key::Back, false);
    Frames();
    EXPECT_FALSE(Input::WentUp(Key::Back));
    EXPECT_FALSE(Input::GetTouch());

    // A press and release sent before the same frame are reported in successive frames, so that
    // code which asks once a frame sees both.
    Input::SendKey(Key::Back, true);
    Input::SendKey(Key::Back, false);
    Frames();
    EXPECT_TRUE(Input::WentDown(Key::Back) && !Input::WentUp(Key::Back));
    Frames();
    EXPECT_TRUE(Input::WentUp(Key::Back));
}

TEST_F(UiTest, TextShrinksToFitAndOnlyRichTextHasMarkup) {
    auto& text = Make(R"({"size": [100, 30], "Text": {"text": "9,999,999,999", "fontSize": 30}})").Require<Text>();
    // PreferredSize is measured at size 30, so scaling it by FittedSize / 30 gives the width as
    // drawn. It has to fit the box of 100, with 0.1 for rounding.
    EXPECT_LE(text.PreferredSize().x * text.FittedSize() / 30, 100.1);
    EXPECT_GT(text.FittedSize(), 10);

    // The last byte is not valid UTF-8 and becomes the replacement character, whether or not the
    // markup is read.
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
        // Each painted glyph is a quad of four vertices. With an outline each letter is painted
        // twice, so the 26 letters make 52 quads once all of them fit.
        return list.Batches().front().vertices.size() / 4;
    };
    // At this size the first sheet cannot hold all glyphs, and those without room are left out.
    // Each round then makes room and paints again, until MakeRoomForGlyphs reports nothing more to
    // do.
    EXPECT_LT(glyphsPainted(), 2 * 26U);
    while (Font::MakeRoomForGlyphs()) glyphsPainted();
    EXPECT_EQ(glyphsPainted(), 2 * 26U);
}

TEST_F(UiTest, NamesInAnyScriptAreDrawnWithTheirOwnGlyphsAtTheSameSize) {
    const Font& font = Font::Get("body");
    constexpr int PIXELS = 40;
    // No font has this hieroglyph: it shows as a box.
    const Picture& placeholder = font.Glyph(U'\U00013000', PIXELS, 0);
    ASSERT_TRUE(placeholder.texture);
    EXPECT_GT(font.Advance(U'\U00013000', 0), 0.2F);
    // The height of a capital is the yardstick for the other scripts: were it 30 pixels, no glyph
    // could reach 48.
    const float capitals = font.Glyph('H', PIXELS, 0).size.y;
    for (const std::u32string_view name : {U"王小明", U"さくら", U"김민준", U"محمد", U"Иван"}) {
        for (const char32_t character : name) {
            const Picture& glyph = font.Glyph(character, PIXELS, 0);
            ASSERT_TRUE(glyph.texture) << ToUtf8(character);
            // A glyph as large as the box for missing characters would suggest that no font had
            // the character.
            EXPECT_NE(glyph.size, placeholder.size) << ToUtf8(character);
            EXPECT_LT(glyph.size.y, 1.6F * capitals) << ToUtf8(character);
            EXPECT_GT(font.Advance(character, 0), 0.3F) << ToUtf8(character);
        }
    }
}

TEST_F(UiTest, TheFontForOtherScriptsIsOpenedOnlyWhenATextNeedsIt) {
    auto& text = Make(R"({"Text": {"text": "Ann Lee, Иван, محمد", "fontSize": 30}})").Require<Text>();
    DrawList list;
    const auto paint = [&] { Shared<Stage>().Paint(list, Screen::View(), Screen::Size()); };
    paint();
    // Latin, Cyrillic and Arabic letters must be painted without this file; the Chinese name below
    // is what opens it.
    EXPECT_FALSE(HasOpen("wqy-microhei.ttc"));
    text.text = "王小明";
    paint();
    EXPECT_TRUE(HasOpen("wqy-microhei.ttc"));
}

TEST_F(UiTest, ArabicLettersJoinAndWhatIsWrittenFromTheRightIsLaidOutSo) {
    // The right-hand strings list forms as they stand on screen, so a word written from the right
    // appears with its last letter first. Arabic letters appear as presentation forms, which
    // differ by their place in the word; the Hebrew ones do not join and keep their own code
    // points.
    const std::pair<const char*, std::u32string> cases[] = {
        {"Ann Lee", U"Ann Lee"},
        // Initial, medial and final forms, read from the right.
        {"محمد علي", U"\uFEF2\uFEE0\uFECB \uFEAA\uFEE4\uFEA4\uFEE3"},
        // A lam and an alef make one sign, and the alef joins nothing after it. The closing mark ends on the left.
        {"سلام!", U"!\uFEE1\uFEFC\uFEB3"},
        // A line whose first letter is from the right reads from the right; its numbers and Latin words from the left.
        {"محمد 99 and Ann", U"and Ann 99 \uFEAA\uFEE4\uFEA4\uFEE3"},
        // Within a line that reads from the left, a number after a word from the right goes with it.
        {"Kim علي 2", U"Kim 2 \uFEF2\uFEE0\uFECB"},
        {"Dan שלום", U"Dan \u05DD\u05D5\u05DC\u05E9"},
    };
    for (const auto& [text, seen] : cases) EXPECT_EQ(SeenFromTheLeft(text), seen) << text;
}

TEST_F(UiTest, AMarkSitsOnTheLetterBeforeItAndTakesNoRoom) {
    struct Case {
        const char* text;
        /// The same letters, as a font draws them with their marks; or without the marks, where none does.
        const char* letters;
        // True when letter and mark merge into one character that the font draws whole, so that no
        // separate mark is painted.
        bool composes;
    };
    const Case cases[] = {
        {"Jose\u0301", "José", true},
        {"\u0415\u0308\u043B\u043A\u0430", "Ёлка", true},
        {"Zoe\u0308 Ngo\u0323c", "Zoë Ngọc", true},
        {"\u041C\u0430\u0440\u0438\u0301\u044F", "Мария", false},
        {"Q\u0323", "Q", false},
        // Marks over one another, over a capital that has one already.
        {"Ё\u0301\u0301", "Ё", false},
        // Letters and marks that are laid out from the right.
        {"محمد \u041C\u0430\u0440\u0438\u0301\u044F", "محمد Мария", false},
        {"\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F", "محمد", false},
    };
    for (const auto& [text, letters, composes] : cases) {
        const InkedLine line(text);
        const InkedLine same(letters);
        EXPECT_EQ(line.DrawnLetters(), same.DrawnLetters()) << text;
        // Equal widths show that the marks add nothing to the length of the line.
        EXPECT_NEAR(line.Width(), same.Width(), 1e-4F) << text;
        // Index of the latest glyph that is not a mark, which is the letter the following marks
        // belong to; -1 until there is one.
        int base = -1;
        int marksDrawn = 0;
        for (size_t i = 0; i < line.inks.size(); ++i) {
            const Rect& ink = line.inks[i];
            if (!InkedLine::IsMark(line.layout.glyphs[i].character)) base = static_cast<int>(i);
            if (!InkedLine::IsMark(line.layout.glyphs[i].character) || ink.Width() == 0) continue;
            ++marksDrawn;
            ASSERT_GE(base, 0) << text;
            const Rect& letter = line.inks[base];
            // The middle of the mark has to lie between the sides of its letter, and the mark
            // entirely above or below the letter's ink.
            EXPECT_TRUE(ink.Center().x > letter.min.x && ink.Center().x < letter.max.x) << text << " mark " << i;
            EXPECT_TRUE(ink.min.y >= letter.max.y || ink.max.y <= letter.min.y) << text << " mark " << i;
            // Marks must also keep clear of neighbouring letters and of one another, which matters
            // where two are stacked on one letter.
            for (size_t j = 0; j < line.inks.size(); ++j) {
                EXPECT_TRUE(j == i || !ink.Overlaps(line.inks[j])) << text << " mark " << i << " on glyph " << j;
            }
        }
        EXPECT_EQ(marksDrawn == 0, composes) << text;
    }

    // A mark with no letter before it sits on a blank of its own, within the line and clear of the letters.
    for (const std::string_view letters : {"", "Ann"}) {
        const InkedLine line("\u0301" + std::string(letters));
        const Rect& mark = line.inks.front();
        EXPECT_GE(mark.min.x, 0) << letters;
        EXPECT_LE(mark.max.x, line.Width()) << letters;
        // The blank under a lone mark is as wide as a no-break space, so the two lines measure the
        // same.
        EXPECT_NEAR(line.Width(), InkedLine("\u00A0" + std::string(letters)).Width(), 1e-4F) << letters;
        for (size_t j = 1; j < line.inks.size(); ++j) EXPECT_FALSE(mark.Overlaps(line.inks[j])) << letters;
    }
}

TEST_F(UiTest, BatchesMergeOnlyWhereThatKeepsTheOrder) {
    const auto batchesOfButtons = [&](int spacing) {
        // The doubled braces are fmt's way of writing single ones; the lone pair takes the
        // spacing.
        Object& row = Make(fmt::format(
            R"({{"Layout": {{"columns": 1, "spacing": {}}}, "/b": {{"repeat": 4, "base": "Kit/Button", "with": {{"text": "GO"}}}}}})",
            spacing));
        DrawList list;
        Shared<Stage>().Paint(list, Screen::View(), Screen::Size());
        // The row is removed so that the next call paints only its own four buttons.
        row.Destroy();
        return list.Batches().size();
    };
    // Buttons that stand apart can share batches, one for each of two kinds of content. At -70
    // they overlap, and each must be complete before the next covers it: four buttons with two
    // batches each.
    EXPECT_EQ(batchesOfButtons(10), 2U);
    EXPECT_EQ(batchesOfButtons(-70), 8U);
}

}  // namespace
