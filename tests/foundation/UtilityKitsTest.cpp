/*
 * Checks the small stateless helpers for number texts, enum names, JSON access, time and geometry,
 * and the two random sources. Most tests pair an input with a literal result and concentrate on
 * the borders: the limits of int, missing keys, ties in rounding, segments of no length and
 * parallel lines. Only the RandomClass test runs on the FoundationTest fixture.
 */
#include <limits>
#include <nlohmann/json.hpp>

#include "FoundationTest.h"
#include "foundation/defines/GameEnums.h"
#include "foundation/json/JsonHelper.h"
#include "foundation/statistics/CollectAction.h"
#include "foundation/util/Line2.h"
#include "foundation/util/NumberText.h"
#include "foundation/util/RandomClass.h"
#include "foundation/util/SRand.h"
#include "foundation/util/Utils.h"

using engine::Vec2;
namespace Utils = Grimsurge::Utils;

namespace {

TEST(NumberText, GroupsThousands) {
    for (const auto& [number, text] : {std::pair(0, "0"),
                                       {999, "999"},
                                       {1000, "1,000"},
                                       {-999, "-999"},
                                       {-123456, "-123,456"},
                                       {9999999, "9,999,999"}}) {
        EXPECT_EQ(FormatN0(number), text);
    }
    // Rounding comes before grouping, as it can add the digit that needs a separator.
    EXPECT_EQ(FormatN0Rounded(999.5), "1,000");
}

TEST(NumberText, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    // Blanks around the number and one sign are accepted, but anything left over refuses the whole
    // text. The last entry is one above the largest int and must fail rather than wrap.
    for (const char* text : {"", " ", "12.5", "1,000", "1 2", "+-1", "+", "0x1", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    // Common library parsers read "nan" as a number, so it has to be refused explicitly.
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(EnumName, SpellsValuesAsTheSourceDoes) {
    EXPECT_EQ(EnumName(ObjectType::Hole), "Hole");
    EXPECT_EQ(EnumName(JumpType::IMPOSIBLE_JUMP), "IMPOSIBLE_JUMP");
    EXPECT_EQ(EnumName(CollectAction{601}), "RUN_6S");
    // A value without an enumerator gives an empty text, not an error.
    EXPECT_EQ(EnumName(CollectAction{300}), "");
    EXPECT_EQ(EnumName(BirdKind{1000}), "");
}

TEST(JsonHelper, ReadsWhatItCanAndFallsBackOtherwise) {
    const auto node = engine::Json::parse(R"({"mixed":"abc-12","word":"abc","big":5000000000,"half":0.5,"list":[1],
                                              "zero":0,"yes":"True","no":false,"orange":"FF8000","short":"FF80",
                                              "odd":"FF80zz"})");
    using namespace JsonHelper;
    EXPECT_EQ(GetString(node, "word"), "abc");
    EXPECT_EQ(GetString(node, "list"), "[1]");
    EXPECT_EQ(GetString(engine::Json(), "word", "none"), "none");
    EXPECT_EQ(GetInt(node, "mixed", 7), -12);
    // Each key fails in its own way: no digits, beyond the range of int, a fraction, and no such
    // key. Neither clipping nor truncation may replace the fallback.
    for (const char* key : {"word", "big", "half", "absent"}) EXPECT_EQ(GetInt(node, key, 7), 7) << key;
    EXPECT_EQ(GetLong(node, "big"), 5000000000);
    EXPECT_EQ(GetFloat(node, "half"), 0.5f);
    EXPECT_TRUE(GetBool(node, "yes") && GetBool(node, "big") && GetBool(node, "word", true));
    // The defaults of true show that a readable false value wins over the default; only the absent
    // key uses its default.
    EXPECT_FALSE(GetBool(node, "zero", true) || GetBool(node, "no", true) || GetBool(node, "absent"));
    // Six hex digits give red, green and blue, with alpha set to 1: the 80 in the middle is 128 of
    // 255.
    EXPECT_EQ(GetColor(node, "orange", {}), (engine::Color{1, 128 / 255.0f, 0, 1}));
    for (const char* key : {"short", "odd"}) EXPECT_EQ(GetColor(node, key, {}), engine::Color{}) << key;
}

TEST(Utils, UnixTimesRoundHalvesToEven) {
    const engine::DateTime date = Utils::FromUnixTimeMS(86'400'001);
    EXPECT_EQ(date.Day(), 2);
    // A tick is 100 ns, so 5,000 ticks are half a millisecond. 86,400,001.5 goes up to the even
    // 86,400,002, and 86,400,002.5 goes down to the same number.
    EXPECT_EQ(Utils::ToUnixTimeMS(date + engine::TimeSpan{5'000}), 86'400'002);
    EXPECT_EQ(Utils::ToUnixTimeMS(date + engine::TimeSpan{15'000}), 86'400'002);
}

TEST(Utils, TheClosestPointStaysOnTheSegment) {
    // Points beyond an end are clamped to that end instead of being projected onto the longer
    // line.
    for (const auto& [point, closest] : {std::pair(Vec2(5, 3), Vec2(5, 0)), {{-2, 1}, {0, 0}}, {{12, -1}, {10, 0}}}) {
        EXPECT_EQ(Utils::GetClosestPoint({0, 0}, {10, 0}, point), closest);
    }
    EXPECT_EQ(Utils::FindDistanceToSegment({0, 0}, {0, 0}, {3, 4}), 5);
}

TEST(Utils, OffsetsAPolylineRoundCornersAndAboutTurns) {
    using Path = std::vector<Vec2>;
    // The offset lies to the left of the direction of travel. At the corner, the shifted lines y =
    // 1 and x = 9 meet in {9, 1}.
    EXPECT_EQ(Utils::GenerateParallePathWithFar({{0, 0}, {4, 0}, {10, 0}, {10, 10}}, 1),
              (Path{{0, 1}, {4, 1}, {9, 1}, {9, 10}}));
    // On an about-turn the shifted lines y = 1 and y = -1 are parallel and never meet, so the
    // turning point takes the offset of the segment that arrives there.
    EXPECT_EQ(Utils::GenerateParallePathWithFar({{2, 0}, {10, 0}, {2, 0}}, 1), (Path{{2, 1}, {10, 1}, {2, -1}}));
}

TEST(Line2, GivesTheCrossingOfTheLinesAlsoWhenTheSegmentsMiss) {
    const Line2 line{{0, 0}, {4, 0}};
    Vec2 cut{};
    // Touching at an end point counts as a crossing.
    EXPECT_TRUE(line.IntersectWith({{4, -1}, {4, 1}}, cut));
    EXPECT_FALSE(line.IntersectWith({{2, 1}, {2, 3}}, cut));
    EXPECT_EQ(cut, Vec2(2, 0));
}

TEST(SRand, ASeedFixesTheSequence) {
    // The literals below belong to this seed and this order of calls; a draw added in between can
    // shift those after it.
    SRand random(-5);
    EXPECT_EQ(random.Seek(), -5);
    EXPECT_EQ(random.Rand(), 273319032);
    EXPECT_EQ(random.Rand(10, 3), 3);
    EXPECT_EQ(random.Rand2(), 217227816);
    EXPECT_EQ(random.Rand2(-10, 1000), 934);
    EXPECT_EQ(random.Randf(), -9843.0f / 32768);
}

using RandomClassTest = FoundationTest;

TEST_F(RandomClassTest, AnEmptyRangeAnswersItsBound) {
    EXPECT_EQ(RandomClass::GetARandomNumber(4, 4), 4);
    EXPECT_NE(RandomClass::GetARandomNumber(), RandomClass::GetARandomNumber());
}

}  // namespace
