/*
 * Checks how a sheet splits lines into fields, answers lookups by row and column, and reads back
 * what it has saved. Lookups that cannot be answered give an empty text or the caller's default,
 * while files that cannot be read or written throw.
 */
#include "foundation/config/CSVSheet.h"

#include "FoundationTest.h"

namespace {

using CSVSheetTest = FoundationTest;

TEST_F(CSVSheetTest, SplitsAndUnquotesFields) {
    // Quotes around a whole field are taken off, and a doubled quote becomes one even in an
    // unquoted field. Quotes inside a field shield a comma but stay in the text, and so does a
    // lone quote at the end. Spaces are kept.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"(a,"b,c",d)", {"a", "b,c", "d"}},
        {R"("say ""hi""","",x""y)", {R"(say "hi")", "", R"(x"y)"}},
        {R"(a"b,c"d, e ,")", {R"(a"b,c"d)", " e ", R"(")"}},
    };
    for (const auto& [line, fields] : cases) {
        CSVSheet sheet;
        sheet.LoadContent({line});
        EXPECT_EQ((std::vector{sheet.GetValue(0, 0), sheet.GetValue(0, 1), sheet.GetValue(0, 2)}), fields) << line;
    }
}

TEST_F(CSVSheetTest, AnswersByColumnNameWhateverTheLineEndings) {
    // The text mixes all three line endings. The break at the end leaves an empty fifth row.
    SetResource("table.csv", "Name,Price,Price\r\nhat,12,99\rcap,12.5\nfez\n");
    CSVSheet sheet;
    sheet.LoadResource("table");

    EXPECT_EQ(sheet.NumberRow(), 5);
    // Two columns are called Price and the first one answers, with 12 and not 99.
    EXPECT_EQ(sheet.GetValueInt(1, "Price", -1), 12);
    // 12.5 is no whole number, so the default is returned instead of a rounded value; the short
    // row "fez" also gives the default.
    EXPECT_EQ(sheet.GetValueInt(2, "Price", -1), -1);
    EXPECT_EQ(sheet.GetValueFloat(2, "Price", -1), 12.5f);
    EXPECT_EQ(sheet.GetValueInt(3, "Price", -1), -1);
    // Column names are compared with their case.
    EXPECT_EQ(sheet.GetValue(1, "name"), "");
    EXPECT_EQ(sheet.GetValue(5, 0) + sheet.GetValue(-1, 0) + sheet.GetValue(0, -1), "");
}

TEST_F(CSVSheetTest, LoadsWhatItSavedAndReportsFailures) {
    const TempFolder folder;
    CSVSheet sheet;
    sheet.AddRow("a,\"b\"", "", 12);
    sheet.Save(folder.Path() / "table.csv");
    EXPECT_EQ(engine::ReadTextFile(folder.Path() / "table.csv"), "\"a,\"\"b\"\"\",,\"12\"\n");

    sheet.Load(folder.Path() / "table.csv");
    // Load replaces the row that was added; the second row is the empty one after the final line
    // break.
    EXPECT_EQ(sheet.NumberRow(), 2);
    EXPECT_EQ(sheet.GetValue(1, 0), "a,\"b\"");

    EXPECT_THROW(sheet.Save(folder.Path() / "no/folder.csv"), std::runtime_error);
    EXPECT_THROW(sheet.Load(folder.Path() / "none.csv"), std::runtime_error);
}

}  // namespace
