/*
 * Checks the quests from the signalled action to the screen. An action's name and values decide
 * through QuestMgr which active quests advance, and comparing quests accept a value only under the
 * given operator. The tests write straight into the player's activeQuests, signal, and read the
 * quest back; the last one goes through the menu and its skip buttons instead.
 */
#include <set>

#include "missions/daily/Mission.h"
#include "missions/quests/QuestMgr.h"
#include "support/OlderMenuTest.h"

using namespace engine;
using namespace std::string_literals;

namespace {

using QuestTest = OlderMenuTest;

constexpr int COMPARE = static_cast<int>(QuestTypeValue::COMPARE);

TEST_F(QuestTest, AComparingQuestTakesOnlyAValueThatMeetsItsTarget) {
    struct Case {
        int value, op, process;
    };
    for (const Case& c : {Case{480, QuestMgr::AT_LEAST, 0},
                          {520, QuestMgr::AT_LEAST, 520},
                          {500, QuestMgr::EQUAL, 500},
                          {520, QuestMgr::EQUAL, 0},
                          {500, QuestMgr::GREATER, 0},
                          {480, QuestMgr::LESS, 0}}) {
        // A fresh quest for each case keeps an accepted value from showing through in the next.
        // Process takes the value itself, neither a count nor a value capped at the target: 520
        // against 500 stays 520.
        Player().activeQuests()[1] = QuestDetail{.id = 9, .maxProcess = 500, .setTypeValue = COMPARE};
        QuestMgr::Trigger(9, c.value, c.op);
        EXPECT_EQ(Player().activeQuests()[1]->process, c.process) << c.value << " by " << c.op;
    }
}

TEST_F(QuestTest, ActionsCountForTheirQuests) {
    struct Case {
        std::string action;
        std::vector<QuestMgr::Value> values;
        std::set<int> quests;
    };
    // Each row lists the quest ids that one signal completes. The order of the values matters:
    // with the nb02 of 5 and bg of 2 set below, {7, 2} completes 103 and 201 while {2, 7}
    // completes none. An unknown action is ignored without an error.
    const std::vector<Case> cases{
        {"bus_coin", {}, {158}},
        {"dragon_jump", {2.9F}, {13}},
        {"all_death", {DeathReason::Helicopter, 1, true}, {98, 101, 202}},
        {"skip_bomb", {"GoldZ"s}, {106}},
        {"eat_civilian", {"car"s, ""s, 3}, {2, 189}},
        {"flip_vehicle", {static_cast<int>(VehicleType::CAR), 0, 2}, {7, 135}},
        {"flip_vehicle", {static_cast<int>(VehicleType::BUS), 0, 2}, {7, 14, 126, 135}},
        {"reach_tunnel", {1, 6, 5}, {70, 120, 159}},
        {"reach_tunnel", {1, 5, 6}, {70, 91, 159}},
        {"use_consume", {std::vector{true, true, false, true, true}}, {27, 54, 85, 96, 128, 152}},
        {"market_buy_comsume", {1, 3}, {124}},
        {"market_buy_comsume", {0, 3}, {209}},
        {"jump_in_hole", {7, 2}, {103, 201}},
        {"jump_in_hole", {2, 7}, {}},
        {"end_game", {4, 9, false}, {1, 39}},
        {"end_game", {9, 4, true}, {1, 202}},
        {"debomb", {"ninja"s}, {19}},
        {"jump", {1.5F, false}, {6, 15, 190}},
        {"skip_pedestrian", {0, 1, 2}, {12, 69, 81, 198}},
        {"no_such_action", {}, {}},
    };
    for (const Case& c : cases) {
        std::set<int> advanced;
        // Trying the whole range of ids also catches quests that advance though they should not.
        // The slot is refilled each time, so IsDone reflects a single signal.
        for (int id = 0; id < 220; ++id) {
            Player().activeQuests()[0] = QuestDetail{.id = id, .nb02 = 5, .bg = 2};
            QuestMgr::SignalAction(c.action, c.values);
            if (Player().activeQuests()[0]->IsDone()) advanced.insert(id);
        }
        EXPECT_EQ(advanced, c.quests) << c.action;
    }
}

TEST_F(QuestTest, ANewQuestReachesBothBoundsAndNeverTheFirstZone) {
    QuestInfo kind;
    kind.Nb01Min = 3;
    // Here the upper bound is inclusive: 3 and 5 give the targets 3, 4 and 5.
    kind.Nb01Max = 5;
    kind.RanBg = true;
    std::set<int> targets;
    std::set<int> zones;
    // If the five zones are equally likely, the chance that 200 draws miss a given one is 0.8 to
    // the power of 200, which is negligible.
    for (int i = 0; i < 200; ++i) {
        const QuestDetail quest = QuestMgr::GenerateDetailQuest(kind, 0);
        targets.insert(quest.maxProcess);
        zones.insert(quest.bg);
    }
    EXPECT_EQ(targets, (std::set{3, 4, 5}));
    EXPECT_EQ(zones, (std::set{1, 2, 3, 4, 5}));

    QuestDetail hardest = QuestMgr::GenerateDetailQuest(kind, 7);
    // Experience is 0 until the quest is done, even though its difficulty is already fixed.
    EXPECT_EQ(hardest.GetExpWhenDone(), 0);
    hardest.DoneQuest(0);
    EXPECT_EQ(hardest.GetExpWhenDone(), 15);
}

TEST_F(QuestTest, ProgressIsSavedAndTheScreenCongratulatesWhenTheLastQuestIsSkipped) {
    Player().activeQuests() = {QuestDetail{.id = 11}, QuestDetail{.id = 4}, QuestDetail{.id = 11}};
    // This signal completes one of the three quests before the game starts. The first skip then
    // makes it two of three, shown as 67%, and the second skip completes the set.
    QuestMgr::SignalAction("collect_coin");
    Launch("MainMenu");
    Tap("btnQuests");
    Tap("Quest1/btnSkip");
    EXPECT_TRUE(Shows("Progress 67%"));
    EXPECT_FALSE(Shows("ALL DONE"));

    Tap("Quest2/btnSkip");
    EXPECT_TRUE(Shows("ALL DONE"));
    // The congratulation's ribbon lies over the progress bar until it is closed.
    Tap("QuestComplete_popup/Frame/btnOk");
    EXPECT_TRUE(Shows("Progress 100%"));
}

}  // namespace
