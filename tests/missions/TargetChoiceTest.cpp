/*
 * Checks how the next mission target is chosen and restored. Most tests start the game through
 * Load, on the shipped table or on a small one written by LoadTable, and then draw with Next or
 * with the data object's own calls. The newbie list is served first, then the group quests, then a
 * draw by difficulty, form and type. Progress lives in the stored keys and in the player's star
 * count, so a test that alters either does it before it draws.
 */
#include <set>

#include "engine/core/Error.h"
#include "engine/storage/Store.h"
#include "missions/FormUnlocks.h"
#include "missions/MissionsTest.h"
#include "shell/boot/LoaderManager.h"

using namespace engine;
using enum DifficultMisison;
using testing::ElementsAre;

namespace {

class TargetChoiceTest : public MissionsTest {
protected:
    void Load() { Launch("Loading"); }

    /// Starts the game on a table of these rows: id, type, group, difficulty, form, currency, newbie, group quest.
    void LoadTable(const std::string& rows) {
        // A row may hold no spaces, since the stream splits on them. Each row gets the same tail:
        // enabled, with stars at 1, 2 and 3.
        std::string table = "Id,Type,GroupMission,Difficult,Bonus,TypeReward,Newbie,GroupQuest,Enable,1*,2*,3*\n";
        std::istringstream lines(rows);
        for (std::string row; lines >> row;) table += row + ",1,1,2,3\n";
        SetResource("missionTarget.csv", table);
        Load();
    }

    static MissionInfo& Next() {
        targets().ResetMission(false);
        return target();
    }

    // With both lists empty, the choice falls to the draw by difficulty.
    static void SkipListedTargets() {
        data().missionsNewbie.clear();
        data().missionsGroup.clear();
    }

    /// Starts again with that text stored under the key, whatever the quit would have written.
    void LoadWithStored(const std::vector<std::pair<std::string, std::string>>& entries) {
        // The restart comes first: text stored before it could be overwritten as the game quits,
        // and Load must find the text given here.
        Restart();
        for (const auto& [key, text] : entries) Store::SetString(key, text);
        Load();
    }
};

TEST_F(TargetChoiceTest, TheShippedTableIsComplete) {
    Load();
    EXPECT_EQ(config().m_missionConfigs.size(), 102U);
    ASSERT_EQ(config().AllTypeMission(), 16);
    EXPECT_THAT(config().TypeMissionHaveTransform(), ElementsAre(5, 7, 9));
    EXPECT_EQ(config().MissionsInfoOfUpgrade(BonusType::RiderZ).size(), 3U);

    std::set<std::pair<int, DifficultMisison>> groupLevels;
    for (MissionInfo* row : config().m_missionConfigs) {
        SCOPED_TRACE(row->id);
        EXPECT_TRUE(0 < row->target1 && row->target1 < row->target2 && row->target2 < row->target3);
        EXPECT_TRUE(0 < row->reward1 && row->reward1 < row->reward2 && row->reward2 < row->reward3);
        EXPECT_THAT(row->description, testing::HasSubstr("%d"));
        EXPECT_THAT(row->shorcutDetail, testing::HasSubstr("%d"));
        // The set refuses a pair it already holds, so two rows with the same group and difficulty
        // fail here.
        EXPECT_TRUE(groupLevels.emplace(row->missionGroup, row->difficult).second);
        // The icon is asked of the current target, so each row has to become current first.
        targets().SetCurrentMissionTarget(row);
        EXPECT_NE(targets().CurrentIcon(), nullptr);
    }
}

TEST_F(TargetChoiceTest, HundredsInARowCanAllBeMetAndNoTypeComesTwiceRunning) {
    Load();
    std::set<int> types;
    std::set<BonusType> forms;
    for (int i = 0; i < 600; ++i) {
        // Half-way through, the flag at four times the form's number is set for RiderZ, so the
        // check on unlocked forms sees draws from before and after it.
        if (i == 300) user().boughtSkillUpgrades()[4 * static_cast<size_t>(BonusType::RiderZ)] = true;
        // The type is copied because target() gives the new one after Next.
        const int previousType = target().type;
        // The star count rises by one a turn, so the draws are not all made at the same number of
        // stars.
        ++player().maxScore;
        const MissionInfo& next = Next();
        ASSERT_TRUE(next.bonusType == BonusType::None || IsFormUnlocked(next.bonusType)) << next.id;
        ASSERT_NE(next.type, previousType) << "at " << i;
        types.insert(next.type);
        forms.insert(next.bonusType);
    }
    EXPECT_EQ(types.size(), 16U);
    using enum BonusType;
    EXPECT_THAT(forms, ElementsAre(None, Wavelorn, Ninja, GiantZ, RiderZ));
    EXPECT_TRUE(user().StartRateMission());
}

TEST_F(TargetChoiceTest, NewbiesComeInOrderThenGroupQuestsAlsoAcrossARestart) {
    // The seventh field orders the newbies: id 2 has 1, id 3 has 2 and id 1 has 3, so they come as
    // 2, 3, 1 whatever their place in the table. Rows 4 and 5 are group quests, and rows 6 and 7
    // belong to neither list.
    LoadTable(
        "1,1,0,Easy,,gold,3,0  2,2,1,Easy,Tornado,GEM,1,0  3,3,2,Easy,,,2,0  4,4,3,Easy,,,0,1  5,5,4,Easy,,,0,1"
        "  6,6,5,Easy,,,0,0  7,7,6,Easy,,,0,0");
    EXPECT_EQ(target().id, 2);
    EXPECT_EQ(target().typeReward, TypeFortuneReward::Gem);
    // The currency is read in either case, GEM or gold, while a form spelled Tornado counts as no
    // form.
    EXPECT_EQ(target().bonusType, BonusType::None);
    EXPECT_EQ(Next().id, 3);

    target().doing = 1;
    target().currentTarget = 2;
    Load();
    // A target that was under way is kept across the start, but its progress goes back to zero and
    // its first star.
    EXPECT_EQ(std::tuple(target().id, target().doing, target().currentTarget), std::tuple(3, 0, 1));

    // A finished target is not kept: loading moves on to the last newbie, id 1.
    target().isFinish = true;
    Load();
    EXPECT_EQ(target().id, 1);
    EXPECT_EQ(target().typeReward, TypeFortuneReward::Gold);
    // The two group quests may come in either order, and the set sorts them for the comparison.
    EXPECT_THAT((std::set{Next().id, Next().id}), ElementsAre(4, 5));
    EXPECT_THAT(Next().id, testing::AnyOf(6, 7));
}

TEST_F(TargetChoiceTest, DifficultyFollowsTheStarsAndTheGroupsLevel) {
    Load();
    SkipListedTargets();
    const int normal = LoaderManager::Instance()->starMissionNormal;
    const int hard = LoaderManager::Instance()->starMissionHard;
    struct Case {
        int stars, groupLevel;
        std::array<double, 3> shares;
    };
    // Shares are for Easy, Normal and Hard. Below the first threshold the group's level does not
    // matter. At the hard threshold with level 1 the Hard share passes to Normal: 0.3 + 0.65 =
    // 0.95. Level 0 there gives the same shares as level 2.
    for (const Case& c :
         {Case{normal - 1, 2, {1, 0, 0}}, Case{normal, 0, {1, 0, 0}}, Case{hard - 1, 1, {0.3, 0.7, 0}},
          Case{hard, 1, {0.05, 0.95, 0}}, Case{hard, 2, {0.05, 0.3, 0.65}}, Case{hard, 0, {0.05, 0.3, 0.65}}}) {
        constexpr int DRAWS = 3000;
        player().maxScore = c.stars;
        // All groups get the same level, so the result does not depend on which group is drawn.
        std::ranges::fill(data().groupDiffMission, c.groupLevel);
        std::array<double, 3> shares{};
        for (int i = 0; i < DRAWS; ++i) {
            data().CheckStarAndCreateMission(false);
            shares[static_cast<size_t>(target().difficult)] += 1.0 / DRAWS;
        }
        // With 3000 draws a share scatters by less than 0.01, so 0.03 leaves room for chance and
        // still tells the cases apart.
        EXPECT_THAT(shares, testing::Pointwise(testing::DoubleNear(0.03), c.shares)) << c.stars << " " << c.groupLevel;
    }
}

TEST_F(TargetChoiceTest, AFormThatLagsBehindGetsItsTurn) {
    LoadTable("1,1,0,Easy,,,1,0  2,2,1,Easy,TORNADO,,0,0  3,2,2,Easy,NINJA,,0,0  4,2,3,Easy,RIDER,,0,0");
    // Rows 2, 3 and 4 share type 2 in groups 1, 2 and 3. Group 2 stands at 1 against 5 in group 1,
    // so row 3 is chosen. Its counter then jumps to 5, level with the leader, instead of going to
    // 2. Row 4 is not taken although its counter is 0.
    data().groupSequentMission = {0, 5, 1, 0};
    data().typeMissions = {2};
    EXPECT_EQ(data().CreateMissionTarget(Easy, false)->id, 3);
    EXPECT_THAT(data().groupSequentMission, ElementsAre(0, 5, 5, 0));
    EXPECT_TRUE(data().typeMissions.empty());
}

TEST_F(TargetChoiceTest, TheWeightedRefreshLeadsBackToTheFormTypesOfTheCycle) {
    Load();
    user().SetStartRateMission(true);
    std::map<int, int> counts;
    for (int i = 0; i < 2000; ++i) {
        // The list is refilled for each draw, because a draw takes its type out of it.
        data().typeMissions = {1, 3, 7, 8};
        ++counts[data().CreateMissionTarget(Easy, true)->type];
    }
    // Types 5, 7 and 9 are the ones with forms, and of these just 7 is in the list. So 5 and 9 can
    // come only from the way back, which takes about half of the 2000 draws.
    EXPECT_NEAR(counts[5] + counts[9], 1000, 100);
    EXPECT_GT(counts[9], counts[5]);
}

TEST_F(TargetChoiceTest, AThinTableStillGivesATargetEveryTime) {
    // Neither row is Easy, so a player without stars must be given one of another difficulty.
    LoadTable("1,1,0,Hard,,,0,1  2,7,1,Normal,,,0,0");
    for (int i = 0; i < 20; ++i) ASSERT_THAT(Next().id, testing::AnyOf(1, 2));

    // A row of a group beyond the counters is left out; the game stops only when that leaves nothing.
    LoadTable("1,1,0,Easy,,,1,0  2,1,3,Easy,,,2,0  3,1,-1,Easy,,,3,1");
    // Of the groups 0, 3 and -1 only 0 is usable. The one row left then comes again and again, as
    // there is no other type to change to.
    EXPECT_EQ(config().m_missionConfigs.size(), 1U);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Next().id, 1);
    EXPECT_THROW(LoadTable("1,1,5,Easy,,,1,0"), Error);
}

TEST_F(TargetChoiceTest, DamagedStoredStateGivesAFreshTarget) {
    const std::vector<std::string> keys{"KEY_MS_Target",      "KEY_MS_Group",      "KEY_MS_NEWBIE",
                                        "KEY_MS_TYPE_TARGET", "KEY_MS_Diff_Group", "KEY_MS_Group_Sequent"};
    // The damage ranges from empty and cut-off text through wrong shapes and null entries to a
    // group and a star index far out of range. The same text goes under all six keys at once.
    for (const char* damage :
         {"", R"({"array":[1,)", "{}", R"({"array":[99,-4]})", R"({"array":[{"type":6},null]})",
          R"({"type":6,"target1":1,"target2":2,"target3":3,"missionGroup":5000})",
          R"({"array":[{"id":1,"type":6,"target1":1,"target2":2,"target3":3,"currentTarget":99}]})"}) {
        SCOPED_TRACE(damage);
        std::vector<std::pair<std::string, std::string>> entries;
        for (const std::string& key : keys) entries.emplace_back(key, damage);
        LoadWithStored(entries);
        player().maxScore = 100;
        // Forty turns go well past the restored target, so damage that shows only in a later
        // choice is met too.
        for (int i = 0; i < 40; ++i) {
            ASSERT_GT(target().id, 0);
            ASSERT_GT(target().target1, 0);
            ASSERT_EQ(target().currentTarget, 1);
            Next();
        }
        // The counters are back at one for each of the 102 shipped rows, whatever length was
        // stored.
        EXPECT_EQ(data().groupDiffMission.size(), 102U);
        EXPECT_EQ(data().groupSequentMission.size(), 102U);
    }
}

TEST_F(TargetChoiceTest, AStoredListBringsNoProgressAndNoDebt) {
    const std::string goal = R"("type":6,"target1":1,"target2":2,"target3":3)";
    // Entry 2 has a negative reward and never comes up, so Next goes to id 3. That entry's stored
    // progress of 9 and star index of 40 are dropped, and no star is credited for them.
    LoadWithStored({{"KEY_MS_NEWBIE", R"({"array":[{"id":1,)" + goal + R"(},{"id":2,"reward1":-9,)" + goal +
                                          R"(},{"id":3,"doing":9,"currentTarget":40,)" + goal + "}]}"}});
    EXPECT_EQ(Next().id, 3);
    EXPECT_EQ(std::tuple(target().doing, target().currentTarget, player().maxScore), std::tuple(0, 1, 0));
}

}  // namespace
