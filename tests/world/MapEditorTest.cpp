/*
 * Drives the level editor's scene through clicks, typed text and keys, then looks at the working
 * level, the rows and messages on the screen and the files on disk. Each test stores its level
 * files in a temporary folder, opens the scene with Open and chooses a zone before it edits. The
 * helpers find labels and fields by their text, and where a route through the interface does not
 * matter, a test calls the editor directly. One test goes on to play the saved file in the game.
 */
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/json/JsonRecord.h"
#include "run/HumanObject.h"
#include "support/RunTest.h"
#include "world/editor/EditFieldEntry.h"
#include "world/editor/EditorSampleObject.h"
#include "world/editor/MapEditor.h"

using namespace engine;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

constexpr int OLD_TOWN = 0;
constexpr int HARBOUR = 1;
// This zone can be chosen only while the editor's scene is open: afterwards the zone list has six
// entries, so 5 is the last valid index.
constexpr int TRANSITION = 6;

class MapEditorTest : public RunTest {
protected:
    void Open() {
        options.screenSize = {1600, 900};
        Launch("LevelEditor");
        editor = World::Find<MapEditor>();
        // The editor exists only after the launch, so its folder is swapped here, before a zone is
        // chosen and any level is listed or saved.
        editor->folder = LevelFolder(levels);
        Frames();
    }

    /// Opens the Old Town's only level.
    void Open(const std::string& heightMap, std::vector<PlacementObjectInfo> objects = {}) {
        // The name has to agree with the content: zone, key 0 and version 'a' appear in both.
        Store("old_town_0_a.json", LevelConfig{'a', OLD_TOWN, 0, heightMap, std::move(objects)});
        Open();
        editor->OnChangedZone(OLD_TOWN);
    }

    void Store(const std::string& name, const std::string& text) const {
        // The folder is made on the first store only, so a test that stores nothing can check that
        // the editor did not create it either.
        fs::create_directories(levels);
        std::ofstream(levels / name) << text;
    }
    void Store(const std::string& name, const LevelConfig& level) const { Store(name, JsonRecord::Write(level)); }

    // Takes the first label whose whole text matches. A failed assertion leaves only this helper,
    // and the calling test runs on.
    void ClickText(std::string_view text) {
        const auto labels = World::FindAll<Text>();
        const auto found = std::ranges::find(labels, text, &Text::text);
        ASSERT_NE(found, labels.end()) << text;
        Tap((*found)->Owner());
    }

    void Tap(const Object& object) {
        Shared<Stage>().Gather();  // Lets the layouts place it.
        const Vec2 point = Screen::FromWorld(object.WorldRect().Center());
        // The driver counts y from the opposite edge of the screen: with a height of 900, a point
        // at 200 is tapped at 700.
        driver.Tap({point.x, Screen::Size().y - point.y});
    }

    // Returns a reference and so cannot report a missing label by null; it throws, which ends the
    // test at once.
    static InputField& Field(std::string_view label) {
        for (const EditFieldEntry* entry : World::FindAll<EditFieldEntry>()) {
            if (entry->nameText().text == label) return entry->valueText();
        }
        throw std::runtime_error("no such field");
    }

    // The old value is emptied first so that the text replaces it instead of joining it, and Enter
    // hands the new value to the editor.
    void Type(std::string_view label, const std::string& text) {
        Tap(Field(label).Owner());
        Field(label).SetValue("");
        Input::SendText(text);
        Hit(Key::Enter);
    }

    // Press and release are both sent before a frame runs, so the editor has to notice a key that
    // is already up again.
    void Hit(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Input::SendKey(key, true);
            Input::SendKey(key, false);
            Frames(2);
        }
    }

    static std::vector<std::string> Rows(const std::string& list) {
        std::vector<std::string> rows;
        for (const Text* text : World::Find(list + "/View")->GetAllInChildren<Text>()) rows.push_back(text->text);
        return rows;
    }

    static PlacementObjectInfo Human(int column, int count = 1) { return {ObjectType::Human, 1, 1, column, 0, count}; }
    const LevelConfig& Working() const { return editor->workingLevel(); }
    const PlacementObjectInfo& Placed(int index) const { return Working().PlacementObjects.at(index); }

    // Must stay above `levels`, whose initializer uses it: members are initialized in the order of
    // their declaration.
    TempFolder temp;
    fs::path levels = temp.Path() / "levels";
    MapEditor* editor = nullptr;
};

TEST_F(MapEditorTest, TheGamePlaysWhatWasMadeByMouseAndKeys) {
    Open();
    ClickText("Old Town");
    // The generator may place objects of its own. Deleting entry 0 until none is left makes the
    // human that follows entry 0.
    driver.Click("btnGenerate");
    while (!Working().PlacementObjects.empty()) editor->OnDeleteLevelObject(0);
    driver.Click("btnHuman");
    Hit(Key::Right, 3);
    // Only the count is typed, yet the width is checked below as well: the editor sets SizeX by
    // itself.
    Type("Count", "7");
    EXPECT_EQ(Placed(0).MapX, 3);
    EXPECT_EQ(Placed(0).SizeX, 3);
    driver.Click("btnSave");
    EXPECT_TRUE(Driver::ShowsText("Saved old_town_0_a.json"));

    // The editor ran at 1600 x 900; the game is started with its default screen size again.
    options.screenSize = AppOptions{}.screenSize;
    StartRun(ReadTextFile(levels / "old_town_0_a.json").value());
    ASSERT_TRUE(RunTo(0));
    EXPECT_EQ(World::FindAll<HumanObject>().size(), 7);
}

TEST_F(MapEditorTest, ListsTheFilesThatMakeSenseAndFollowsTheirKey) {
    // Three files are listed, by the number of their key, so 7 comes before 13. The third is found
    // by its file name but labelled with the zone it contains. The others drop out for broken
    // JSON, a zone of 99 or -1, the version '/', the ending .txt, another zone's name, or being a
    // folder.
    Store("harbour_13_a.json", LevelConfig{'a', HARBOUR, 13, Flat(13), {}});
    Store("harbour_7_b.json", LevelConfig{'b', HARBOUR, 7, Flat(7), {}});
    Store("harbour_side_20_a.json", LevelConfig{'a', OLD_TOWN, 20, Flat(20), {}});
    Store("harbour_1_a.json", R"({"Version": "a", "HeightMap": "00)");
    Store("harbour_2_a.json", LevelConfig{'a', 99, 2, Flat(9), {}});
    Store("harbour_3_a.json", LevelConfig{'a', -1, 3, Flat(9), {}});
    Store("harbour_4_a.json", LevelConfig{'/', HARBOUR, 4, Flat(9), {}});
    Store("harbour_5_a.txt", LevelConfig{'a', HARBOUR, 5, Flat(9), {}});
    Store("factories_3_a.json", LevelConfig{'a', 3, 3, Flat(9), {}});
    fs::create_directory(levels / "harbour_6_a.json");
    Open();
    ClickText("Harbour");
    EXPECT_THAT(Rows("Levels"), ElementsAre("Harbour - 7 - b", "Harbour - 13 - a", "Old Town - 20 - a"));
    EXPECT_EQ(Field("Key").Value(), "7");
    EXPECT_TRUE(Driver::ShowsText("far: 3/4/6/8"));

    ClickText("Harbour - 13 - a");
    EXPECT_EQ(Field("Key").Value(), "13");
    Type("Key", "-5");
    EXPECT_EQ(Working().HeightMap, Flat(13)) << "a key without a level keeps the ground";
    Type("Key", "20");
    EXPECT_EQ(Working().HeightMap, Flat(20));
}

TEST_F(MapEditorTest, SavingReplacesAVersionOrAddsOne) {
    Open(Flat(20));
    driver.Click("btnBomb");
    // The level already has key 0. Typing it again must not load the file anew, or the bomb would
    // be gone before the save.
    Type("Key", "0");
    driver.Click("btnSave");
    EXPECT_THAT(Rows("Levels"), ElementsAre("Old Town - 0 - a"));

    // The working level keeps its bomb when only the version changes, so version c is saved with
    // the bomb and the bonus, while a stays as it was.
    driver.Click("Version");
    ClickText("c");
    driver.Click("btnBonus");
    driver.Click("btnSave");
    // The first pass looks at the list as the saves left it; going back to the zones and choosing
    // Old Town makes the second see the files.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "read again");
        EXPECT_THAT(Rows("Levels"), ElementsAre("Old Town - 0 - a", "Old Town - 0 - c"));
        ClickText("Old Town - 0 - a");
        EXPECT_THAT(Rows("Objects"), ElementsAre("0 - Bomb"));
        ClickText("Old Town - 0 - c");
        EXPECT_THAT(Rows("Objects"), ElementsAre("0 - Bomb", "1 - Bonus"));
        driver.Click("btnZones");
        ClickText("Old Town");
    }
}

TEST_F(MapEditorTest, AFailedSaveSaysSoAndKeepsTheOldLevel) {
    Open(Flat(20));
    const auto before = ReadTextFile(levels / "old_town_0_a.json");
    // A folder of this name cannot be opened as a file, so the save fails before it touches the
    // level itself.
    fs::create_directory(levels / "old_town_0_a.json.tmp");
    driver.Click("btnBomb");
    driver.Click("btnSave");
    EXPECT_TRUE(Driver::ShowsText("Not saved: cannot write"));
    EXPECT_EQ(ReadTextFile(levels / "old_town_0_a.json"), before);
    // Choosing the level again shows that the failed save did not put the bomb into the editor's
    // list either.
    editor->OnSelectZoneLevel(0);
    EXPECT_TRUE(Working().PlacementObjects.empty());

    // A folder cannot be created below a regular file, which makes the save fail one step earlier.
    editor->folder = LevelFolder(levels / "old_town_0_a.json" / "below");
    driver.Click("btnSave");
    EXPECT_TRUE(Driver::ShowsText("Not saved: cannot create"));
}

TEST_F(MapEditorTest, AZonesNameCannotLeadOutOfTheFolder) {
    Open(Flat(20));
    // One name climbs out by a relative path. The other is absolute, and joining an absolute path
    // to a folder discards the folder.
    for (const std::string& name : {std::string("../outside"), (temp.Path() / "outside").string()}) {
        DataConfigMrg::Instance()->EditZoneParams()[OLD_TOWN].Name = name;
        editor->OnSaveLevel();
        EXPECT_TRUE(Driver::ShowsText("is no file name"));
        EXPECT_FALSE(fs::exists(temp.Path() / "outside_0_a.json"));
    }
}

TEST_F(MapEditorTest, NothingIsChangedWithoutAZone) {
    Open();
    for (const char* button : {"btnGenerate", "btnHuman", "btnSave", "tab1"}) driver.Click(button);
    Type("ShortJump", "9");
    EXPECT_TRUE(Driver::ShowsText("Choose a zone first"));
    EXPECT_EQ(Working().HeightMap, "");
    EXPECT_TRUE(Working().PlacementObjects.empty());
    EXPECT_FALSE(fs::exists(levels));
}

TEST_F(MapEditorTest, TheGeneratorSeesTheParametersUntilTheSceneEnds) {
    Open();
    editor->OnChangedZone(TRANSITION);
    driver.Click("btnGenerate");
    EXPECT_EQ(Working().HeightMap.size(), 16);

    editor->OnChangedZone(OLD_TOWN);
    driver.Click("tab2");
    Type("CoinGroup", "none");
    driver.Click("btnGenerate");
    EXPECT_TRUE(Driver::ShowsText("numDiamondGroup: 0"));
    driver.Click("tab1");
    Type("ShortJump", "2000000000");
    EXPECT_TRUE(Driver::ShowsText("ShortJump must lie between"));
    EXPECT_EQ(Field("ShortJump").Value(), "5");
    // Zero is accepted, and the generator then yields just two columns. Such a level is still
    // saved, with a warning.
    Type("ShortJump", "0");
    driver.Click("btnGenerate");
    EXPECT_EQ(Working().HeightMap, "00");
    driver.Click("btnSave");
    EXPECT_TRUE(Driver::ShowsText("the game will not play it"));

    EXPECT_TRUE(Driver::ShowsText("/7"));
    Type("Potions", "-9");
    EXPECT_TRUE(Driver::ShowsText("/3"));

    // Leaving the scene has to undo both changes: the additional zone disappears, and ShortJump is
    // 5 again although 0 was typed.
    Scenes::LoadNow("WorldMap");
    EXPECT_EQ(DataConfigMrg::Instance()->zoneParams().size(), TRANSITION);
    EXPECT_EQ(DataConfigMrg::Instance()->zoneParams()[OLD_TOWN].ShortJump, 5);
}

TEST_F(MapEditorTest, TheStripShowsGroundLiftsAndObjects) {
    Open("00...0....11", {Human(1, 4), {ObjectType::Vehicle, 3, 1, 5, 1, 2}, {ObjectType::Vehicle, 1, 1, 9, 0, 7}});
    std::vector<std::string> markers;
    for (const auto* marker : World::Find("Strip")->GetAllInChildren<EditorSampleObject>()) {
        const Vec2 place = marker->Owner().LocalPosition() / GameDefines::GAME_UNIT;
        markers.push_back(fmt::format("{} {:.1f} {:.1f}", marker->Owner().name, place.x, place.y));
    }
    // Ground is named by first column and length: columns 0 and 1 give 0x2. The lift for the
    // stretch at column 10 stands one column before it, at 9. Objects are drawn 0.1 to the left of
    // their column, and lane 1 lies 1.2 up.
    EXPECT_THAT(markers,
                ElementsAre("Ground_0x2 0.0 0.0", "Ground_5x1 5.0 0.0", "GroundBuffer_10x1 9.0 -3.1",
                            "Ground_10x2 10.0 1.2", "Human.1 0.9 0.0", "Vehicle.5 4.9 1.2", "Vehicle.9 8.9 0.0"));
    // A vehicle's Count is its kind: 2 has a name to show, 7 has none and appears as a number.
    for (const char* text : {"Human x 4", "Vehicle.BUS", "Vehicle x 7"}) EXPECT_TRUE(Driver::ShowsText(text)) << text;
}

TEST_F(MapEditorTest, TheArrowKeysMoveTheSelectionWithinTheLevel) {
    Open(Flat(80), {Human(77, 2), Human(75, 1)});
    // The list is ordered by column, so entry 0 is the human at 75. Two steps take it to 77, still
    // ahead of the other one; three more would reach 80 but stop at 78, where it becomes entry 1.
    ClickText("0 - Human");
    const float offset = World::Find("Strip")->Require<ScrollView>().Offset();
    EXPECT_GT(offset, 0);
    Hit(Key::Right, 2);
    EXPECT_EQ(Placed(0).Count, 1) << "objects of one column keep their order";
    Hit(Key::Right, 3);
    Hit(Key::Up, 2);
    EXPECT_EQ(Placed(0).MapX, 77);
    EXPECT_EQ(Placed(1).MapX, 78);
    EXPECT_EQ(Placed(1).MapY, 1);

    driver.Click("btnBomb");
    // A new object appears at the first column in view, not at the start of the level.
    EXPECT_EQ(Placed(0).MapX, static_cast<int>(offset / GameDefines::GAME_UNIT));
    Type("MapX", "x");
    // The bomb must end at column 0 and row 0: neither key may take it below zero.
    Hit(Key::Left);
    Hit(Key::Down);
    EXPECT_EQ(Placed(0).MapX, 0);
    EXPECT_EQ(Placed(0).MapY, 0);
}

TEST_F(MapEditorTest, EveryArrowOfAFrameCountsAndTheViewFollowsEvenWhenItCannotMove) {
    Open(Flat(80), {{ObjectType::Human, 1, 1, 0, 1, 1}, Human(60)});
    ScrollView& strip = World::Find("Strip")->Require<ScrollView>();
    ClickText("0 - Human");
    // The human is already in the top row and the first column, so neither key can move it.
    for (const Key key : {Key::Up, Key::Left}) {
        strip.ScrollTo(strip.MaxOffset());
        Hit(key);
        EXPECT_EQ(strip.Offset(), 0) << "the view comes back to the selection";
    }
    EXPECT_EQ(Placed(0).MapX, 0);
    EXPECT_EQ(Placed(0).MapY, 1);

    ClickText("1 - Human");
    // Both keys go down before a single frame, which must move the human by one column and one
    // row.
    for (const Key key : {Key::Up, Key::Right}) Input::SendKey(key, true);
    Frames();
    for (const Key key : {Key::Up, Key::Right}) Input::SendKey(key, false);
    Frames();
    EXPECT_EQ(Placed(1).MapX, 61);
    EXPECT_EQ(Placed(1).MapY, 1);
}

TEST_F(MapEditorTest, AVehicleOfNoKnownKindKeepsItsSize) {
    Open(Flat(20));
    driver.Click("btnVehicle");
    // Only 4 has a size of its own here. The other kinds are stored as typed but must not be used
    // as an index, so the size of 4 remains.
    for (const char* kind : {"4", "9", "-1", "2147483647"}) {
        Type("Kind", kind);
        EXPECT_EQ(std::to_string(Placed(0).Count), kind);
        EXPECT_EQ(Vec2(Placed(0).SizeX, Placed(0).SizeY), GameDefines::VEHICLE_ZONES[4]);
    }
}

TEST_F(MapEditorTest, DeletingClearsTheSelection) {
    Open(Flat(20), {Human(2), Human(8)});
    // A marker is named by type and column, which tells the two humans apart.
    driver.Click("Human.2/Box");
    EXPECT_EQ(Field("MapX").Value(), "2");
    driver.Click("Human.2/Box/btnDelete");
    // With nothing selected the key has no effect: the remaining human stays at column 8.
    Hit(Key::Right);
    EXPECT_THAT(Rows("Objects"), ElementsAre("0 - Human"));
    EXPECT_EQ(Placed(0).MapX, 8);
    EXPECT_FALSE(Field("MapX").interactable);
}

}  // namespace
