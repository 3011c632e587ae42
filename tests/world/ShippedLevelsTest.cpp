/*
 * Checks the level files that ship with the game against the zone table, the rules of the street
 * and an actual crossing. ZoneOf and KeyOf turn a zone step into the zone and the key under which
 * the table lists its versions, and NameOf joins them into a resource name that the tests share.
 * Other tests take files away or feed in broken text and expect a generated level in the same
 * zone. The crossing tests let the autopilot play the levels at the lowest and highest star stage.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "WorldTest.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "foundation/config/DataConfigMrg.h"
#include "world/obstacles/HoleObject.h"

using namespace engine;

namespace {

constexpr int ZONES = 6;
/// The first zone and four laps of the others; the speed rises no further.
constexpr int DESIGNED_STEPS = 21;
/// The templates of the street have pieces for this many columns.
constexpr int LONGEST_GROUND = 64;

// Zone 0 comes once, at the start, and then zones 1 to 5 repeat: step 5 gives zone 5, and step 6
// gives zone 1 again.
int ZoneOf(int step) {
    return step == 0 ? 0 : (step - 1) % (ZONES - 1) + 1;
}

// The integer division leaves out every sixth key: steps 0 to 4 give 0 to 4, step 5 gives 30 / 5 =
// 6, and step 10 gives 12, so 5 and 11 are never asked for.
int KeyOf(int step) {
    return ZONES * step / (ZONES - 1);
}

std::string NameOf(int step, std::string_view version) {
    // Both lookups use the step, but the zone repeats while the key keeps growing, so each lap has
    // files of its own. The name has no extension, which has to be added to remove the file.
    const ZoneParam& zone = DataConfigMrg::Instance()->zoneParams().at(ZoneOf(step));
    return fmt::format("levels/{}_{}_{}", zone.GetIdName(), KeyOf(step), version);
}

using ShippedLevels = WorldTest;

TEST_F(ShippedLevels, AreExactlyThoseThatARunAsksFor) {
    const Json zones = Resources::ReadJson("Config/ZoneData.json");
    std::vector<std::string> askedFor;
    for (int step = 0; step < DESIGNED_STEPS; ++step) {
        for (const Json& version : zones.at(ZoneOf(step)).at("tunnelConfig").at(std::to_string(KeyOf(step)))) {
            askedFor.push_back(NameOf(step, version.get<std::string>()));
        }
    }
    // Fails in both directions: for a level the table names but the folder lacks, and for a file
    // that no step asks for.
    EXPECT_THAT(Resources::List("levels", ".json"), testing::UnorderedElementsAreArray(askedFor));
}

TEST_F(ShippedLevels, KeepTheRulesOfTheStreet) {
    for (const std::string& name : Resources::List("levels", ".json")) {
        SCOPED_TRACE(name);
        const LevelConfig level = DataConfigMrg::LoadRawLevelConfig(name).value();
        const std::string& street = level.HeightMap;
        EXPECT_TRUE(level.IsPlayable());
        // A street begins and ends on the low lane and has at least 24 columns: the two ends and
        // 22 or more between them.
        EXPECT_THAT(street, testing::MatchesRegex("0[01.]{22,}0"));
        EXPECT_THAT(street, testing::ContainsRegex("0{12}|1{12}")) << "a revived horde needs room to land";
        // The doubled braces come out of the formatting as 0{65}|1{65}, so a stretch of 64 equal
        // columns passes and one of 65 fails.
        EXPECT_THAT(street, testing::Not(testing::ContainsRegex(fmt::format("0{{{0}}}|1{{{0}}}", LONGEST_GROUND + 1))));

        using enum ObjectType;
        std::set<ObjectType> kinds;
        for (const PlacementObjectInfo& object : level.PlacementObjects) {
            kinds.insert(object.ObjectType);
            if (object.ObjectType == Diamond) continue;
            // Rounded up, so a column that is only partly covered counts too: a width of 1.5 takes
            // two columns.
            const auto width = static_cast<size_t>(std::ceil(object.SizeX));
            // On lane 1 with a width of 2 the street must read "11" there. A hole, the other lane
            // or the end of the street within the width makes the strings differ.
            EXPECT_EQ(street.substr(object.MapX, width), std::string(width, static_cast<char>('0' + object.MapY)))
                << "the object at column " << object.MapX << " does not stand on its lane";
        }
        EXPECT_THAT(kinds, testing::IsSupersetOf({Human, Vehicle, Bomb, Diamond})) << "missions need all of these";
        EXPECT_FALSE(kinds.contains(Bonus));
    }
}

TEST_F(ShippedLevels, EveryCoinLayoutIsWithinReachOfAJump) {
    const auto layouts = Template::InFolder("CoinGroups");
    EXPECT_GE(layouts.size(), 20U);
    for (const Template* layout : layouts) {
        EXPECT_GT(layout->Sample().ChildCount(), 0) << layout->Name();
        for (const Object* coin : layout->Sample().Children()) {
            // The outer parentheses keep the commas inside the braces from splitting the macro's
            // argument.
            EXPECT_TRUE((Rect{{0, 0}, {300, 180}}.Contains(coin->position))) << layout->Name();
        }
    }
}

TEST_F(ShippedLevels, AMissingOneIsReplacedByAGeneratedOne) {
    // The three versions of step 0 are removed together, so it does not matter which one the run
    // would have picked.
    for (const char* version : {"a", "b", "c"}) RemoveResource(NameOf(0, version) + ".json");
    EnterMenu();
    Play();
    autopilot.SetEnabled(true);
    driver.WaitFor([] { return !InUse<HoleObject>().empty(); }, "a generated hole");
    // Still the first zone, so the level was replaced on the spot and the run did not skip ahead
    // to a level that loads.
    EXPECT_EQ(run().realTunnelIdx(), 0);
}

class BrokenLevel : public WorldTest, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenLevel, IsReplacedByAGeneratedOne) {
    StartRun(GetParam());
    autopilot.SetEnabled(true);
    driver.WaitFor([] { return !InUse<HoleObject>().empty(); }, "a generated hole");
    EXPECT_TRUE(run().IsPlaying());
    EXPECT_EQ(run().realTunnelIdx(), 0);
}

// Covers text that breaks off, JSON of the wrong shape, a street of unknown characters, and
// numbers that parse but are absurd: a count of two billion, and a width of 1e30, which fits a
// float but no int.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLevel,
    testing::Values("", R"({"HeightMap": "0000)", "{}", "[1, 2]", R"({"HeightMap": "no street here at all"})",
                    R"({"HeightMap": "000000000000000000000000000000000000000000000000000000000000",
                        "PlacementObjects": [{"ObjectType": 3, "Count": 2000000000}]})",
                    R"({"HeightMap": "000000000000000000000000000000000000000000000000000000000000",
                        "PlacementObjects": [{"ObjectType": 0, "SizeX": 1e30}]})"));

/// The zone step, the version and the star stage, which is 1 at the slowest and 3 at the fastest.
class Crossing : public WorldTest, public testing::WithParamInterface<std::tuple<int, const char*, int>> {};

// Without humans the zombie stays alone: it can push nothing over, and its first mistake ends the run.
TEST_P(Crossing, ALoneZombieGetsThrough) {
    const auto [step, version, starStage] = GetParam();
    const std::string name = NameOf(step, version);
    LevelConfig level = DataConfigMrg::LoadRawLevelConfig(name).value();
    // Only the humans go; the holes, vehicles and bombs that the zombie has to get past stay where
    // the file puts them.
    std::erase_if(level.PlacementObjects, [](const auto& object) { return object.ObjectType == ObjectType::Human; });

    StartRun(Level(level.HeightMap, level.PlacementObjects), 1, step, starStage);
    autopilot.SetEnabled(true);
    // The goal is the length of the street, so the zombie must come through the last column as
    // well.
    EXPECT_TRUE(RunTo(static_cast<float>(level.HeightMap.size()))) << name << " ended at column " << Column();
}

// Range leaves out its end, so the steps are 0 to 20: with three versions and two stages that
// makes 126 crossings.
INSTANTIATE_TEST_SUITE_P(Shipped, Crossing,
                         testing::Combine(testing::Range(0, DESIGNED_STEPS), testing::Values("a", "b", "c"),
                                          testing::Values(1, 3)),
                         [](const auto& info) {
                             // Gives names such as step6a_stage3. GoogleTest accepts only letters,
                             // digits and underscores here and needs each name to be unique.
                             return fmt::format("step{}{}_stage{}", std::get<0>(info.param), std::get<1>(info.param),
                                                std::get<2>(info.param));
                         });

}  // namespace
