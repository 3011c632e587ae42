/*
 * Checks what has to last between launches, and the date, encoding and random helpers. The store
 * tests write values, call Restart() to stand for a new launch and read them back; the save file
 * test forces a write to fail and looks at what remains. The other tests compare results with
 * fixed values.
 */
#include <fstream>

#include "engine/core/Encoding.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/Store.h"
#include "support/AppTest.h"

using namespace engine;

using StorageTest = AppTest;

TEST_F(StorageTest, TheStoreLastsFromOneLaunchToTheNext) {
    Store::SetString("name", "Zo\xC3\xAB");
    Store::SetInt("count", -3);
    Store::SetInt("gone", 1);
    Store::Delete("gone");
    Restart();
    EXPECT_EQ(Store::GetString("name"), "Zo\xC3\xAB");
    EXPECT_EQ(Store::GetInt("count"), -3);
    // The key exists but holds text, so asking for a number gives the default.
    EXPECT_EQ(Store::GetInt("name", 7), 7);
    EXPECT_FALSE(Store::Has("gone"));
}

TEST_F(StorageTest, AnUnreadableStoreIsKept) {
    // The JSON lacks its closing brace. The first restart meets it, and the second shows that a
    // new store works while the old text is kept under another name.
    WriteFileSafely(options.dataFolder / "store.json", "{\"gold\": 5");
    Restart();
    Store::SetInt("gold", 1);
    Restart();
    EXPECT_EQ(Store::GetInt("gold"), 1);
    EXPECT_EQ(ReadTextFile(options.dataFolder / "store.json.bad"), "{\"gold\": 5");
}

TEST_F(StorageTest, AFailedWriteIsReportedOnceAndLeavesTheOldFile) {
    SaveFiles::Write("save", "old");
    EXPECT_EQ(SaveFiles::Read("save"), "old");
    SaveFiles::Flush();
    // A folder with something in it occupies the name save.tmp, which makes each later write of
    // the save fail.
    std::filesystem::create_directories(options.dataFolder / "save.tmp/in-the-way");

    testing::internal::CaptureStderr();
    for (const char* text : {"new", "newer"}) {
        SaveFiles::Write("save", text);
        SaveFiles::Flush();
    }
    // The pattern has to match the whole output and allows one line break, at the end, so two
    // failed writes must give a single line.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("cannot write [^\n]*/save: [^\n]*\n"));
    EXPECT_EQ(SaveFiles::Read("save"), "old");
}

TEST(DateTimeTest, SpansTheYearsAndReadsWhatItWrites) {
    EXPECT_EQ(DateTime{}.ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime{DateTime::MAX_TICKS}.ToIso(), "9999-12-31T23:59:59.9999999");
    // A tick is 100 nanoseconds: 719,162 days from year 1 to 1970, times 864,000,000,000 ticks a
    // day.
    EXPECT_EQ(DateTime::UnixEpoch().ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::From(2024, 12, 31).DayOfYear(), 366);
    // The offset is taken off to reach UTC: 01:30 less two hours is 23:30 the day before, which is
    // 29 February in a leap year.
    EXPECT_EQ(DateTime::ParseIso("2024-03-01T01:30:00.25+02:00").value().ToIso(), "2024-02-29T23:30:00.25");
    for (const char* bad : {"", "2023-02-29T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:00:00 or so"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST(EncodingTest, MatchesKnownValues) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Lengths of 0, 1, 2 and 4 bytes cover the empty text and both kinds of padding.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc?", "YWJjPw=="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    EXPECT_FALSE(FromBase64("not base64!"));
}

using RandomTest = AppTest;

TEST_F(RandomTest, AnIntegerRangeLeavesOutItsEnd) {
    std::set<int> seen;
    // With three possible values, 200 draws miss one of them with a chance too small to matter. An
    // empty range, as below, gives its start.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(5, 5), 5);
}
