/*
 * Follows the player's data between UserData in memory, the string entries of the Store and the
 * save files. A save with false only marks the data for a later frame, and a save with true writes
 * at once what is marked. Loading repairs what it reads and falls back to a new player's data when
 * a record cannot be used. Most checks look at the stored entry, because the values in memory
 * would not show whether anything was written.
 */
#include <nlohmann/json.hpp>

#include "FoundationTest.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/Store.h"
#include "foundation/player/LocalPlayerProfile.h"

using engine::Json;

namespace {

UserData& Data() {
    return LocalPlayerProfile::Instance()->gameData();
}

// A key that was never stored reads as an empty object, so the parse does not fail on it.
Json Stored(const char* key = "commonData") {
    return Json::parse(engine::Store::GetString(key, "{}"));
}

UserData& LoadFrom(const std::string& commonData) {
    engine::Store::SetString("commonData", commonData);
    LocalPlayerProfile::Instance()->LoadProfile();
    return Data();
}

/// Changes the data from its own callbacks, which come after the profile's.
struct LateSaver : engine::Component {
    // Pause and quit set different values, 30 and 20, so a test can tell which of the two writes
    // it is looking at.
    void OnAppPause(bool /*paused*/) override { Data().SetTimeBoost(30); }
    void OnAppQuit() override { Data().SetTimeBoost(20); }
};

using PlayerProfileTest = FoundationTest;

TEST_F(PlayerProfileTest, ANewPlayerIsStoredUnderTheNamesThatSaveFilesUse) {
    LocalPlayerProfile::Instance()->SaveCommonData(false);
    LocalPlayerProfile::Instance()->SaveIngameData(false);
    Frames(1);

    nlohmann::json expected = nlohmann::json::parse(R"({"version":2,"potion":0,"nextPotionPercent":0,
        "lotterUnlockedBackground":0,"gold":0,"gem":0,"brain":0,"lastHighestBrain":0,"equipedBird0":-1,"equipedBird1":-1,
        "indexCurrentThemeSelect":0,"indexPreThemeSelect":0,"currentBoost":0,"timeBoost":0,"bgmStatus":true,
        "soundStatus":true,"selectThemes":null,"hasDoneTutorial":false,"goldBonusTimeLeft":0.0,"curDay":0,
        "curDayMission":0,"indexDailyGift":0,"isRate":false,"resetTimesMissionInfo":0,"currentMission":[-1,-1,-1],
        "currentProcess":[-1,-1,-1],"maxProcess":[-1,-1,-1],"claimMission":[false,false,false],"claimBigReward":false,
        "startRateMission":false,"currentGoldBonusStatus":0})");
    expected["consumeObjects"] = expected["ownedEggs"] = std::vector<int>(32);
    expected["ownedHats"] = expected["equippedHats"] = std::vector<bool>(150);
    expected["watchAdsTimeOfHat"] = std::vector<int>(150);
    expected["boughtSkillUpgrades"] = std::vector<bool>(128);
    expected["ownedThemes"] = std::vector<bool>(100);
    // A new player already owns these upgrades and themes; the other entries of both lists stay
    // false.
    for (const int upgrade : {4, 8, 12}) expected["boughtSkillUpgrades"][upgrade] = true;
    for (const int theme : {0, 1, 2}) expected["ownedThemes"][theme] = true;

    // Printing the diff names just the paths that differ, which is easier to read than two records
    // with lists of 150 entries. Member order does not count here, but it does in the text
    // comparison below.
    EXPECT_EQ(nlohmann::json::diff(expected, nlohmann::json::parse(Stored().dump())).dump(), "[]");
    EXPECT_EQ(engine::Store::GetString("ingameData"), R"({"version":2,"activeQuests":[null,null,null]})");
}

TEST_F(PlayerProfileTest, OnlyAReadableRecordOfThisVersionLoads) {
    EXPECT_EQ(LoadFrom(R"({"gold":5})").gold(), 5);
    // A record of another version is dropped without a .bad copy, while one that has no version at
    // all is loaded.
    EXPECT_EQ(LoadFrom(R"({"version":1,"gold":5})").gold(), 0);
    EXPECT_EQ(LoadFrom("").gold(), 0);
    EXPECT_FALSE(engine::SaveFiles::Exists("commonData.bad"));

    // The quests lie under their own key, so the damaged common data loaded next must not cost
    // them.
    engine::Store::SetString("ingameData", R"({"activeQuests":[{"id":9}]})");
    const std::string damaged = R"({"gold":5,"gem":"many"})";
    // The wrong type of gem refuses the whole record, so the readable gold of 5 is lost too. The
    // text itself is kept under the .bad name.
    EXPECT_EQ(LoadFrom(damaged).gold(), 0);
    EXPECT_EQ(engine::SaveFiles::Read("commonData.bad"), damaged);
    EXPECT_EQ(Data().activeQuests().at(0).value().id, 9);
}

TEST_F(PlayerProfileTest, LoadingRepairsWithoutWriting) {
    // The lists are wrong in different ways: ownedHats has 2 entries for 150, consumeObjects 40
    // for 32, and currentMission is null.
    const Json stored = {{"ownedHats", {false, true}}, {"consumeObjects", std::vector<int>(40, 2)},
                         {"ownedThemes", {false}},     {"currentMission", nullptr},
                         {"equipedBird0", 3},          {"equipedBird1", 40}};
    UserData& data = LoadFrom(stored.dump());
    EXPECT_EQ(data.ownedHats().size(), 150u);
    EXPECT_TRUE(data.ownedHats()[1]);
    EXPECT_EQ(data.consumeObjects(), std::vector<int>(32, 2));
    // The stored false is overruled, because theme 0 belongs to every player from the start.
    EXPECT_TRUE(data.ownThemes()[0]);
    EXPECT_EQ(data.CurrentMission(), std::vector<int>(3, -1));
    // No eggs are stored, so bird 3 is not owned and its slot is emptied to -1. Id 40 lies beyond
    // the 32 egg counts; it stays in its slot and counts as level 0.
    EXPECT_EQ(data.equipedBird0(), -1);
    EXPECT_EQ(data.equipedBird1(), 40);
    EXPECT_EQ(data.FilterEquipedBirdLevel(40), 0);
    // A marked change would be written within these frames, so the unchanged entry shows that
    // repairs do not mark the data.
    Frames(2);
    EXPECT_EQ(Stored(), stored);
}

TEST_F(PlayerProfileTest, ABirdCountsOnlyWhileEquipped) {
    EXPECT_EQ(Data().GetBestOwnedEgg(), -1);
    // Bird ids are indexes into ownedEggs. Bird 1 has 2 eggs and gets level 2, bird 3 has 7 and is
    // held at 3, and bird 2 has one but gets 0 because no slot holds it.
    UserData& data = LoadFrom(R"({"ownedEggs":[0,2,1,7,1],"equipedBird0":1,"equipedBird1":3})");
    EXPECT_EQ(data.FilterEquipedBirdLevel(1), 2);
    EXPECT_EQ(data.FilterEquipedBirdLevel(2), 0);
    EXPECT_EQ(data.FilterEquipedBirdLevel(3), 3);
    data.ownedEggs()[1] = -2;
    EXPECT_EQ(data.FilterEquipedBirdLevel(1), -2) << "the count as it is, when below 3";
    // The best egg is the highest id with a count above zero, not the largest count: one egg of
    // bird 4 beats seven of bird 3.
    EXPECT_EQ(data.GetBestOwnedEgg(), 4);
}

TEST_F(PlayerProfileTest, WritesInTheNextFrameThenOnceASecondOfGameTime) {
    Data().SetGold(1);
    Frames(1);
    EXPECT_EQ(Stored()["gold"], 1);

    Data().SetGold(2);
    // A frame lasts 1/60 second, so 55 frames stay short of the second. The 120 frames at scale 0
    // add no game time, and the last 8 bring the total to 63.
    Frames(55);
    engine::Time::SetScale(0);
    Frames(120);
    EXPECT_EQ(Stored()["gold"], 1);
    engine::Time::SetScale(1);
    Frames(8);
    EXPECT_EQ(Stored()["gold"], 2);
}

TEST_F(PlayerProfileTest, AForcedSaveWritesAtOnceButOnlyWhatIsMarked) {
    LocalPlayerProfile& profile = *LocalPlayerProfile::Instance();
    // Writing through the returned list marks nothing, unlike SetGold, so the forced save below
    // has nothing to write until SaveCommonData(false) marks the data.
    Data().consumeObjects()[0] = 4;
    profile.SaveCommonData(true);
    EXPECT_FALSE(engine::Store::Has("commonData"));
    profile.SaveCommonData(false);
    profile.SaveCommonData(true);
    EXPECT_EQ(Stored()["consumeObjects"][0], 4);
}

TEST_F(PlayerProfileTest, PausingAndQuittingWriteWhatOtherHandlersChanged) {
    Data().SetGold(1);
    Frames(1);
    // LateSaver hears of the pause after the profile does, so its value reaches the file only if
    // the profile writes once the other handlers are done.
    engine::Object::Create("boost").Add<LateSaver>();
    app->SetFocused(false);
    engine::SaveFiles::Flush();
    // The common data is a string inside store.json, which is why its quotes are escaped in the
    // search text.
    EXPECT_NE(engine::ReadTextFile(engine::SaveFiles::Folder() / "store.json").value().find(R"(\"timeBoost\":30)"),
              std::string::npos);

    Data().activeQuests()[2] = QuestDetail{.id = 6};
    LocalPlayerProfile::Instance()->SaveIngameData(false);
    // No frame runs after the quest was marked, so quitting has to write it, together with the 20
    // that LateSaver sets on the way out.
    Restart();
    EXPECT_EQ(Data().TimeBoost(), 20);
    EXPECT_EQ(Data().activeQuests()[2].value().id, 6);
}

TEST(UserData, CorrectArrayClassFillsGapsOnlyInAListOfTheRightLength) {
    std::vector<std::optional<QuestDetail>> quests(1);
    // One entry for a length of 2 is only lengthened: the new slot gets a quest, the old empty one
    // stays empty, and the result is false. The second call finds the right length, fills slot 0
    // and returns true.
    EXPECT_FALSE(UserData::CorrectArrayClass(quests, 2));
    EXPECT_TRUE(!quests.at(0) && quests.at(1));
    EXPECT_TRUE(UserData::CorrectArrayClass(quests, 2));
    EXPECT_TRUE(quests.at(0));
}

}  // namespace
