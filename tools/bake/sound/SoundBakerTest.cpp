/*
 * Bakes real clips from end to end in a temporary folder that holds both the recipes and the
 * output. Each test edits `m_table` or the score and calls Bake, which writes the table out and
 * reads it back with a new RecipeBook and SoundBaker. Only files carry state from one bake to the
 * next, as between two runs of the program.
 */
#include "SoundBaker.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Files.h"
#include "RecipeBook.h"

namespace sound_bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SoundBakerTest : public testing::Test {
protected:
    void SetUp() override {
        // The space in the name puts one into every path that the bake handles. mkdtemp replaces
        // the X's in place, so `folder` then holds the real name.
        std::string folder = fs::temp_directory_path() / "sound baker.XXXXXX";
        ASSERT_TRUE(mkdtemp(folder.data()));
        m_folder = folder;
        WriteScore("CEGc|");
    }

    void TearDown() override { fs::remove_all(m_folder); }

    void WriteScore(const std::string& bar) {
        // At 240 quarter notes a minute, a bar of four lasts 1 second, exactly the loop of the
        // clip "tune".
        WriteFile(m_folder / "tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n" + bar + "\n");
    }

    std::size_t Bake() {
        WriteFile(m_folder / "recipes.json", m_table.dump());
        return SoundBaker(m_folder, SOUND_FONT).Update(RecipeBook(m_folder).Recipes());
    }

    // Empty when the bake succeeds.
    std::string Complaint() {
        try {
            Bake();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    fs::path Baked(const std::string& fileName) const { return m_folder / "Sound" / fileName; }

    fs::path m_folder;
    // "echo" uses itself, which does no harm until a clip asks for it, since ingredients are read
    // only on use. "hiss" lasts 0.2 seconds.
    json m_table = json::parse(R"({
        "instruments": {"harp": 46},
        "ingredients": {"hiss": [{"synth": "whitenoise", "envelope": [0, 0.1, 0.1]}], "echo": [{"use": "echo"}]},
        "clips": {"puff": {"loudness": -20, "layers": [{"use": "hiss"}]},
                  "tune": {"loudness": -20, "loop": 1, "layers": [{"score": "tune.abc"}]}}})");
};

TEST_F(SoundBakerTest, RedoesOnlyWhatAChangeTouches) {
    EXPECT_EQ(Bake(), 2u);
    EXPECT_EQ(Bake(), 0u);
    // Only "tune" reads the score, and only "puff" uses "hiss", so each of the next two changes
    // costs one clip.
    WriteScore("cGEC|");
    EXPECT_EQ(Bake(), 1u);
    m_table["ingredients"]["hiss"][0]["synth"] = "pinknoise";
    EXPECT_EQ(Bake(), 1u);
    // The stamp still matches here; the missing file alone makes the clip stale.
    fs::remove(Baked("tune.ogg"));
    EXPECT_EQ(Bake(), 1u);

    m_table["clips"].erase("puff");
    // Removing a clip bakes nothing, yet its file and its index entry must go.
    EXPECT_EQ(Bake(), 0u);
    EXPECT_FALSE(fs::exists(Baked("puff.wav")));
    EXPECT_EQ(json::parse(ReadFile(Baked("index.json"))),
              json::parse(R"({"tune": {"file": "Sound/tune.ogg", "length": 1.0}})"));
}

// Equal bytes require that nothing random or dependent on the time enters a bake, not even through
// the noise or the Ogg file.
TEST_F(SoundBakerTest, DamagedStampsCostAFullBakeThatGivesTheSameBytes) {
    Bake();
    const std::string before = ReadFile(Baked("puff.wav")) + ReadFile(Baked("tune.ogg"));
    WriteFile(Baked(".stamps"), "[broken");
    EXPECT_EQ(Bake(), 2u);
    // EXPECT_TRUE keeps a mismatch from printing the binary contents.
    EXPECT_TRUE(ReadFile(Baked("puff.wav")) + ReadFile(Baked("tune.ogg")) == before);
}

TEST_F(SoundBakerTest, AMistakeIsOneLineThatNamesTheClip) {
    // Leaves "tune" as the only clip, so the complaint must come from it.
    m_table["clips"].erase("puff");
    // The middle bar is one beat short of 4/4; only the last case reads this score.
    WriteScore("CEGc|CEG|CEGc|");
    // Each pair is a layer and a part of the complaint it must cause. The clip keeps its loop of 1
    // second, for which "hiss" alone is too short.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"use": "hiss", "gian": 1})", "unknown field \"gian\""},
        {R"({"use": "hum"})", "unknown ingredient"},
        {R"({"use": "echo"})", "uses itself"},
        {R"({"use": "hiss", "at": -1})", "not a usable time"},
        {R"({"use": "hiss", "effects": "revreb 50"})", "sox"},
        {R"({"use": "hiss"})", "do not fit a loop"},
        {R"({"glide": [440]})", "need an envelope"},
        {R"({"say": "x", "pitch": [200], "envelope": [0, 1, 0]})", "cannot say"},
        {R"({"notes": "z4", "on": "harp"})", "silent"},
        {R"({"score": "lost.abc"})", "cannot read"},
        {R"({"score": "tune.abc"})", "time units"},
    };
    for (const auto& [layer, expected] : mistakes) {
        m_table["clips"]["tune"]["layers"][0] = json::parse(layer);
        const std::string complaint = Complaint();
        SCOPED_TRACE(std::string(layer) + " gave: " + complaint);
        EXPECT_NE(complaint.find(expected), std::string::npos);
        EXPECT_NE(complaint.find("clip \"tune\""), std::string::npos);
        EXPECT_EQ(complaint.find('\n'), std::string::npos);
    }
}

// Clips go to the Sound folder, so this name would put its file one level up, where the last line
// looks for it.
TEST_F(SoundBakerTest, AClipNameCannotLeaveTheFolder) {
    m_table["clips"]["../puff"] = m_table["clips"]["puff"];
    EXPECT_NE(Complaint(), "");
    EXPECT_FALSE(fs::exists(m_folder / "puff.wav"));
}

}  // namespace
}  // namespace sound_bake
