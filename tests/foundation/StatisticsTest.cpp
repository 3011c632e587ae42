/*
 * Takes the statistics tracker through launches, actions and saves, and checks its data both in
 * memory and in the saved file. One TriggerAction may raise lifetime totals, the counters of the
 * day and those of the current run, and quests read their progress from the last two. Load has to
 * come first: it repairs the data, counts the launch and clears the day's counters when the date
 * has changed. Without it, Save leaves the file alone.
 */
#include <map>
#include <nlohmann/json.hpp>
#include <regex>

#include "FoundationTest.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/statistics/LocalStatisticsTracker.h"

using engine::DateTime;
using engine::Json;
using enum CollectAction;

namespace {

const std::string FILE_NAME = "LocalStatisticsTracker";

Json SavedFile() {
    return Json::parse(engine::SaveFiles::Read(FILE_NAME).value());
}

class StatisticsTest : public FoundationTest {
protected:
    // Plays one start of the program. The save files outlast Restart, so repeated calls are the
    // same player coming back. The clock is set before Load, which compares the date with the
    // stored one.
    LocalStatisticsTracker& Launch(DateTime now = DateTime::From(2025, 3, 1, 12)) {
        Restart();
        engine::Time::SetWallClock(now);
        LocalStatisticsTracker& tracker = *LocalStatisticsTracker::Instance();
        tracker.Load([this] { ++notificationRequests; });
        return tracker;
    }

    int notificationRequests = 0;
};

TEST_F(StatisticsTest, TheFirstLaunchMakesAnIdentityAndTheThirdAsksForReminders) {
    Launch();
    const Json player = SavedFile()["playerData"];
    const std::string id = player["userID"];
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9]{10}"))) << id;
    EXPECT_EQ(player["userName"], "Player" + id);
    EXPECT_EQ(player["numberOfPlayTime"], 1);
    // 1 March 2025 is day 31 + 28 + 1 = 60 of the year.
    EXPECT_EQ(SavedFile()["dialyMissionData"]["collectOnDateOfYear"], 60);

    EXPECT_EQ(Launch(DateTime::From(2025, 3, 2)).trackingData.playerData.userID, id);
    EXPECT_EQ(notificationRequests, 0);
    // The first two launches asked for nothing; this third one makes the single request.
    EXPECT_EQ(Launch().trackingData.playerData.numberOfPlayTime, 3);
    EXPECT_EQ(notificationRequests, 1);
}

TEST_F(StatisticsTest, TheDaysCountersLastUntilAnotherDayOfTheYear) {
    LocalStatisticsTracker& first = Launch();
    first.TriggerAction(INGAME_EAT_HUMAN);
    first.TriggerAction(SHOP_BUY_HAT_USING_ADS);
    // Only the day of the year is stored. 1 March 2026 is day 60 again, so the counters of a year
    // ago still stand.
    EXPECT_EQ(Launch(DateTime::From(2026, 3, 1, 23)).trackingData.dialyMissionData.TotalHumanGetInDay(), 1);

    // Day 61 differs from the stored 60, so the counters of the day start at 0, while the lifetime
    // total in ingameData stays.
    Launch(DateTime::From(2026, 3, 2));
    EXPECT_EQ(SavedFile()["dialyMissionData"]["eatHumanTime"][0], 0);
    EXPECT_EQ(SavedFile()["dialyMissionData"]["buyHatTime"], 0);
    EXPECT_EQ(SavedFile()["ingameData"]["numberOfHumanCollect"], 1);
}

TEST_F(StatisticsTest, NullAndShortListsAreRepaired) {
    // The stored day 60 is the day of the launch, so the counters are not cleared for a new date
    // and the lists have to be repaired instead.
    engine::SaveFiles::Write(FILE_NAME, R"({"playerData":{"numberOfPlayTime":4,"userName":null},"luckySpinData":null,
        "ingameData":{"numberApperBonusTime":null},
        "dialyMissionData":{"collectOnDateOfYear":60,"eatHumanTime":[5],"destroyBom":null}})");
    LocalStatisticsTracker& tracker = Launch();
    for (const CollectAction action : {INGAME_EAT_HUMAN, INGAME_DESTROY_BOMB, INGAME_COLLECT_BONUS}) {
        tracker.TriggerAction(action, {}, BonusType::RiderZ);
    }
    // The stored 5 is kept and the new human is counted in cell 10 for RiderZ, which makes 6.
    // Without lengthening the one-entry list there would be no such cell.
    EXPECT_EQ(tracker.trackingData.dialyMissionData.TotalHumanGetInDay(), 6);
    EXPECT_EQ(tracker.trackingData.dialyMissionData.destroyBom.at(10), 1);
    EXPECT_EQ(tracker.trackingData.ingameData.numberApperBonusTime.at(10), 1);
    EXPECT_EQ(tracker.trackingData.playerData.numberOfPlayTime, 5);
}

TEST_F(StatisticsTest, AnUnreadableFileIsKeptAndAnUnloadedOneIsLeftAlone) {
    const std::string damaged = R"({"playerData":{"maxScore":12)";
    engine::SaveFiles::Write(FILE_NAME, damaged);
    // Nothing has been loaded yet, so this save must write nothing. Otherwise it would replace the
    // damaged text before Launch can keep it as .bad.
    LocalStatisticsTracker::Instance()->Save();

    EXPECT_EQ(Launch().trackingData.playerData.numberOfPlayTime, 1);
    EXPECT_EQ(engine::SaveFiles::Read(FILE_NAME + ".bad"), damaged);
}

TEST_F(StatisticsTest, EveryFormatReadsWhatItWrote) {
    TrackingData data;
    // The name holds a letter outside ASCII and characters that XML or JSON must escape, so a
    // format that mishandles them changes the text.
    data.playerData.userName = "<Zoë & \"co\">";
    data.dialyMissionData.flipBusTime[3] = 8;
    const std::string json = JsonRecord::Write(data);
    for (const SaveGameFormat format : {SaveGameFormat::XML, SaveGameFormat::JSON, SaveGameFormat::Binary}) {
        const std::string content = JsonToSaveGame(json, format);
        EXPECT_EQ(SaveGameToJson(content, format), json);
        // A file cut off after 90 bytes must not pass as a complete record in any of the formats.
        EXPECT_FALSE(JsonRecord::Read<TrackingData>(SaveGameToJson(content.substr(0, 90), format)));
    }
}

TEST_F(StatisticsTest, AnEncodedFileInAFolderOfItsOwnOpensOnlyWithItsPassword) {
    // Returns the stars as loaded and raises them in memory. Nothing is saved here, so the second
    // launch sees 1 only because the Restart that ends the first app writes the file.
    const auto starsAtLaunch = [this](const std::string& password) {
        options.settings = {"saveGamePassword=" + password};
        Restart();
        LocalStatisticsTracker& tracker = *LocalStatisticsTracker::Instance();
        // Encoding and folder must be set before Load, which already uses both to find and open
        // the file.
        tracker.encode = true;
        tracker.savePath = "vault";
        tracker.Load({});
        return tracker.trackingData.playerData.maxScore++;
    };
    EXPECT_EQ(starsAtLaunch("sesame"), 0);
    EXPECT_EQ(starsAtLaunch("sesame"), 1);
    EXPECT_THAT(engine::SaveFiles::Read("vault/" + FILE_NAME).value(), testing::Not(testing::HasSubstr("maxScore")));
    // A wrong password is handled like a damaged file: the player starts anew and the old content
    // is kept as .bad.
    EXPECT_EQ(starsAtLaunch("barley"), 0);
    EXPECT_TRUE(engine::SaveFiles::Exists("vault/" + FILE_NAME + ".bad"));
}

TEST_F(StatisticsTest, EachActionChangesExactlyItsSavedCounters) {
    struct Case {
        CollectAction action;
        LocalStatisticsTracker::ActionValue value;
        // Maps the JSON path of each counter that must change to its new value. A counter that
        // changes without being listed fails the case as well.
        std::map<std::string, Json> changes;
    };
    const std::string day = "/dialyMissionData/";
    const std::string runs = "/ingameData/";
    const std::string shop = "/shopData/";
    const std::string vehicles = runs + "numberOfVehicleDestroy";
    const std::string hats = shop + "numberOfBoughtHat";
    // Some of the last rows expect no change because the value is missing or of the wrong type,
    // such as a hat bought for coins without a price. Such an action is dropped whole, so not even
    // the number of hats rises.
    const std::vector<Case> cases = {
        {INGAME_EAT_HUMAN, {}, {{day + "eatHumanTime/2", 1}, {runs + "numberOfHumanCollect", 1}}},
        {INGAME_FLIP_VEHICLE, {}, {{day + "flipVehicleTime/2", 1}, {vehicles, 1}}},
        {INGAME_FLIP_CAR, {}, {{day + "flipCarTime/2", 1}, {vehicles, 1}}},
        {INGAME_FLIP_BUS, {}, {{day + "flipBusTime/2", 1}, {vehicles, 1}}},
        {INGAME_FLIP_TANK, {}, {{day + "flipTankTime/2", 1}, {vehicles, 1}}},
        {INGAME_COLLECT_BONUS,
         {},
         {{day + "collectBonusTime", 1}, {runs + "numberOfBonusCollect", 1}, {runs + "numberApperBonusTime/2", 1}}},
        {INGAME_COLLECT_COIN, {}, {{day + "collectCoinTime/2", 1}, {runs + "numberOfCoinsCollect", 1}}},
        {INGAME_DESTROY_BOMB, {}, {{day + "destroyBom/2", 1}}},
        {INGAME_REBORN, {}, {{runs + "numberOfReviveTime", 1}}},
        {SHOP_BUY_HAT_USING_COIN,
         40,
         {{day + "buyHatTime", 1}, {day + "buyHatUsingCoinTime", 1}, {hats, 1}, {shop + "amountConsumeGold", 40}}},
        {SHOP_BUY_HAT_USING_TOKEN,
         40,
         {{day + "buyHatTime", 1}, {day + "buyHatUsingTokenTime", 1}, {hats, 1}, {shop + "amountConsumeToken", 40}}},
        {SHOP_BUY_HAT_USING_ADS, {}, {{day + "buyHatTime", 1}, {day + "buyHatUsingAdsTime", 1}, {hats, 1}}},
        {SHOP_EQUIP_HAT, {}, {{shop + "numberOfEquippedHat", 1}}},
        {SHOP_UNEQUIP_HAT, {}, {{shop + "numberOfEquippedHat", -1}}},
        {SHOP_UPGRADE_MONSTER, {}, {{day + "upgradeMonsterTime", 1}, {shop + "numberOfBoughtUpgarade", 1}}},
        {SHOP_BUY_THEME, 40, {{shop + "numberOfBoughtTheme", 1}, {shop + "amountConsumeToken", 40}}},
        {AD_WATCH_INTERSIAL, {}, {{"/adsData/watchIntersialAdsTime", 1}}},
        {AD_WATCH_REWARD, {}, {{"/adsData/watchRewardAdsTime", 1}}},
        {AD_FINISH_REWARD, {}, {{"/adsData/finishRewardAdsTime", 1}}},
        {LUCKY_SPIN_WHEEL, {}, {{"/luckySpinData/numberOfSpinTime", 1}}},
        {PLAYER_PLAY_GAME, DateTime::From(2025, 1, 2), {{"/playerData/lastPlayTime", "2025-01-02T00:00:00"}}},
        {LUCKY_RECIEVE_REWARD, 3, {}},
        {SHOP_BUY_HAT, {}, {}},
        {SHOP_BUY_HAT_USING_COIN, {}, {}},
        {PLAYER_PLAY_GAME, 3, {}},
    };
    LocalStatisticsTracker& tracker = Launch();
    const Json fresh = Json::parse(JsonRecord::Write(TrackingData{}));
    for (const Case& each : cases) {
        tracker.trackingData = {};
        // Random and Count are not forms with a cell of their own, and an action that comes with
        // them is ignored, even a purchase that has no use for a form. Only the call with Ninja
        // counts, so the table expects 1 and not 3, in cell 2 where there is a list.
        tracker.TriggerAction(each.action, each.value, BonusType::Random);
        tracker.TriggerAction(each.action, each.value, BonusType::Count);
        tracker.TriggerAction(each.action, each.value, BonusType::Ninja);
        tracker.Save();
        std::map<std::string, Json> changes;
        // The diff against untouched data holds one entry for each value that differs, so an
        // action without effect gives an empty map.
        for (const Json& change : Json::diff(fresh, SavedFile())) changes[change["path"]] = change["value"];
        EXPECT_EQ(changes, each.changes) << EnumName(each.action);
    }
}

TEST_F(StatisticsTest, QuestsReadTheCounterThatTheirNameSays) {
    // Every deed and form gets a count of its own, so a quest that reads the wrong cell shows.
    LocalStatisticsTracker& tracker = Launch();
    // The numbers are the cells of the forms. Both King and Kingr stand for 5, since quest names
    // use either. A form missing here makes at() throw, so a new name cannot slip through.
    const std::map<std::string, int> forms = {{"Tor", 1},   {"Ninja", 2},   {"Dragon", 3}, {"Ghost", 4}, {"King", 5},
                                              {"Kingr", 5}, {"Balloon", 6}, {"Midas", 8},  {"Rider", 10}};
    // Form f receives times * f actions: for humans, with 11 times, Ninja gets 22 and Dragon 33.
    // Returning the factor lets the table below be filled while counting.
    const auto count = [&](CollectAction action, int times) {
        for (int form = 0; form < BONUS_TYPE_COUNT; ++form) {
            for (int i = 0; i < times * form; ++i) tracker.TriggerAction(action, {}, BonusType{form});
        }
        return times;
    };
    // With 1, 2, 4 and 8 each combination of vehicles has its own sum: bins and cars give 3, all
    // four give 15. A quest that adds up the wrong kinds cannot match by chance.
    const int bins = count(INGAME_FLIP_VEHICLE, 1);
    const int cars = count(INGAME_FLIP_CAR, 2);
    const int buses = count(INGAME_FLIP_BUS, 4);
    const int tanks = count(INGAME_FLIP_TANK, 8);
    const std::map<std::string, int> deeds = {
        {"Eat_Human", count(INGAME_EAT_HUMAN, 11)},
        {"Des_Bomb", count(INGAME_DESTROY_BOMB, 13)},
        {"Col_Coin", count(INGAME_COLLECT_COIN, 17)},
        {"Collect_Coin", 17},
        {"Collect_bonuses", count(INGAME_COLLECT_BONUS, 19)},
        {"Des_Vehile", bins + cars + buses + tanks},
        {"Flip_vehicles", bins + cars + buses + tanks},
        {"Flip_Cars", bins + cars},
        {"Flip_Bus", buses},
        {"Flip_Tank", tanks},
    };
    // A quest that names no form expects the sum over all forms, for humans 11 * 55 = 605.
    constexpr int ALL_FORMS = 55;  // 0 + 1 + ... + 10

    // Splits a name into its deed, an optional form and an optional _1_Game. The form takes
    // letters only, so the 1 of the ending cannot be mistaken for one.
    const std::regex pattern("([A-Za-z]+_[A-Za-z]+)(?:_([A-Za-z]+))?(_1_Game)?");
    // The quests from Buy_Hat on are counted by purchases, which have no form, and are left to the
    // next test.
    for (int number = 0; number < static_cast<int>(idQuest::Buy_Hat); ++number) {
        const std::string name(EnumName(idQuest{number}));
        // Progress answers -1 for a quest that its counters do not serve. A name with _1_Game
        // belongs to the run and any other matching name to the day, so one of the two stays at
        // -1; a name that does not match expects -1 from both.
        int today = -1;
        int thisRun = -1;
        if (std::smatch words; std::regex_match(name, words, pattern)) {
            (words[3].matched ? thisRun : today) =
                deeds.at(words[1]) * (words[2].matched ? forms.at(words[2]) : ALL_FORMS);
        }
        EXPECT_EQ(tracker.trackingData.dialyMissionData.Progress(idQuest{number}), today) << number << name;
        EXPECT_EQ(tracker.sessionData.Progress(idQuest{number}), thisRun) << number << name;
    }
}

TEST_F(StatisticsTest, PurchasesCountForTheirQuestsWhileCollecting) {
    LocalStatisticsTracker& tracker = Launch();
    for (const CollectAction action : {SHOP_BUY_HAT_USING_COIN, SHOP_BUY_HAT_USING_COIN, SHOP_BUY_HAT_USING_TOKEN}) {
        tracker.TriggerAction(action, 5);
    }
    // Switching off the collecting stops the counters that quests read but not the lifetime
    // totals, so the fourth hat appears only in numberOfBoughtHat.
    tracker.RequestCollectDataForMission(false);
    tracker.TriggerAction(SHOP_BUY_HAT_USING_ADS);

    const DIALY_MISSON_DATA& day = tracker.trackingData.dialyMissionData;
    EXPECT_EQ(day.Progress(idQuest::Buy_Hat), 3);
    EXPECT_EQ(day.Progress(idQuest::Buy_Hat_Coin), 2);
    EXPECT_EQ(day.Progress(idQuest::Buy_Hat_Token), 1);
    EXPECT_EQ(day.Progress(idQuest::Buy_Hat_Video), 0);
    EXPECT_EQ(tracker.trackingData.shopData.numberOfBoughtHat, 4);
}

TEST_F(StatisticsTest, ARunTimesItsStarsAndStartsItsCountersAnew) {
    LocalStatisticsTracker& tracker = Launch();
    SESSION_DATA& run = tracker.sessionData;
    tracker.TriggerAction(INGAME_COLLECT_COIN);
    run.ResetSession();
    EXPECT_EQ(run.TotalCoinsGetInDay(), 0);

    engine::Time::SetWallClock(DateTime::UtcNow() + engine::TimeSpan::FromSeconds(75));
    // Only star 2 is one of the run's stars. Reporting 0 and 4 must do no harm, and asking for 4
    // later gives 0 s.
    for (const int star : {0, 2, 4}) run.TriggerCompleteMissionStar(star);
    // 75 seconds after the reset are 1 minute and 15 seconds.
    EXPECT_EQ(run.GetTimeDoneStar(2), "1 m, 15 ss");
    EXPECT_EQ(run.GetTimeDoneStar(4), "0 s");
    EXPECT_EQ(run.GetSessionEndTime().TotalSeconds(), 75);

    run.ResetSession();
    // The reset does not take back the time of a reported star: the clock has not been moved since
    // star 2 was reported, so the two still agree. Star 1 was never reported and keeps the
    // default.
    EXPECT_EQ(run.completeTwoStar, DateTime::Now());
    EXPECT_EQ(run.completeOneStar, DateTime{});
}

TEST_F(StatisticsTest, TheFifthRunningZombieThinsOrEmptiesTheList) {
    LocalStatisticsTracker& tracker = Launch();
    // Reports a zombie that is active or not and whose callback gives the flag, and returns how
    // long the list is afterwards.
    const auto report = [&](bool active, bool flagged) {
        engine::Object& zombie = engine::Object::Create("zombie");
        zombie.SetActive(active);
        tracker.TriggerAction(RUN_6S, RunningZombie{&zombie, [flagged] { return flagged; }});
        return tracker.sessionData.zombieRunOverTime.size();
    };
    report(true, false);
    report(false, true);
    report(true, true);
    EXPECT_EQ(report(true, true), 4u);
    // The fifth entry starts a clean-up that keeps only zombies that are active and flagged. The
    // first two reports each fail one of these, so 3 remain.
    EXPECT_EQ(report(true, true), 3u);
    report(false, false);
    // Again five are listed, the inactive one among them. This time four would remain, and the
    // list is emptied instead of thinned.
    EXPECT_EQ(report(true, true), 0u);
}

}  // namespace
