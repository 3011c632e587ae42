/*
 * Checks how JsonRecord turns structs into JSON text and back. A struct names its members once in
 * Describe, and that one list drives both Read and Write, so its names and order are the text
 * format. Read yields a value or nothing: absent members keep their defaults, while a single value
 * of a wrong type refuses the whole text.
 */
#include "foundation/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/DateTime.h"
#include "foundation/config/LevelConfig.h"

namespace {

struct Lap {
    int seconds = 7;
    void Describe(JsonRecord& json) { json("seconds", seconds); }
};

// The defaults are not zero or empty, so a member left alone can be told from one that was reset.
struct Score {
    std::string name = "nobody";
    float share = 0.5f;
    bool clean = true;
    BonusType form = BonusType::Ninja;
    engine::DateTime when;
    Lap best;
    std::vector<bool> flags{true};
    std::vector<std::optional<Lap>> laps;

    void Describe(JsonRecord& json) {
        json("name", name)("share", share)("clean", clean)("form", form)("when", when);
        json("best", best)("flags", flags)("laps", laps);
    }
};

TEST(JsonRecord, WritesCompactlyWhatItRead) {
    const std::string text =
        R"({"name":"Zoë","share":0.1,"clean":false,"form":-1,"when":"2024-02-29T08:30:00","best":{"seconds":3},)"
        R"("flags":[false,true],"laps":[null,{"seconds":9}]})";
    // Comparing text works because members are written in the order of Describe and floats with
    // the fewest digits that restore them: 0.1f gives 0.1.
    EXPECT_EQ(JsonRecord::Write(JsonRecord::Read<Score>(text).value()), text);
}

TEST(JsonRecord, ToleratesMissingUnknownAndNullMembers) {
    const Score score =
        JsonRecord::Read<Score>(R"({"other":[1],"name":null,"best":null,"flags":null,"laps":[{}]})").value();
    // Absent and null differ: share is absent and stays 0.5, while the null name becomes empty and
    // not "nobody". A null struct such as best keeps its own defaults.
    EXPECT_EQ(score.share, 0.5f);
    EXPECT_EQ(score.name, "");
    EXPECT_EQ(score.best.seconds, 7);
    EXPECT_TRUE(score.flags.empty());
    EXPECT_EQ(score.laps.at(0).value().seconds, 7);
}

TEST(JsonRecord, RejectsTheWholeTextForOneWrongValue) {
    // Numbers out of range are refused and not clamped: 2147483648 is one above the largest 32-bit
    // int, and 1e60 does not fit a float.
    for (const char* text :
         {"", "null", "[]", R"({"name":"cut)", R"({"name":3})", R"({"clean":1})", R"({"share":"1"})",
          R"({"share":1e60})", R"({"form":null})", R"({"form":1.5})", R"({"form":2147483648})", R"({"when":"soon"})",
          R"({"best":[]})", R"({"flags":{}})", R"({"laps":[{"seconds":""}]})"}) {
        EXPECT_FALSE(JsonRecord::Read<Score>(text)) << text;
    }
}

TEST(JsonRecord, ValuesThatJsonCannotHoldDoNotCostTheRecord) {
    Score score;
    // The byte 0xff never occurs in UTF-8 and JSON has no infinity. Only the readability of the
    // result is required, not what replaces the two values.
    score.name = "bad \xff byte";
    score.share = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(JsonRecord::Read<Score>(JsonRecord::Write(score)));
}

TEST(JsonRecord, IndentsALevelFile) {
    const LevelConfig level{'b', 1, 7, "01.", {{ObjectType::Vehicle, 1.6666666f, 1, 4, 0, 2}}};
    EXPECT_EQ(JsonRecord::Write(level, JsonRecord::Layout::Indented), R"({
  "Version": "b",
  "ZoneIdx": 1,
  "TunnelIdx": 7,
  "HeightMap": "01.",
  "PlacementObjects": [
    {
      "ObjectType": 1,
      "SizeX": 1.6666666,
      "SizeY": 1.0,
      "MapX": 4,
      "MapY": 0,
      "Count": 2,
      "hasPlacedOnMap": false
    }
  ]
})");
}

}  // namespace
