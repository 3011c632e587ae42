/*
 * Bakes small SVG files in a temporary folder and checks what ends up on disk. Draw writes an
 * input, Bake runs the whole baker, and Index and PixelOf read the results back, so the tests see
 * the same files as a user of the atlas. Expected numbers follow from the 40 x 20 viewBox and the
 * scale, which is 2 unless a test sets it. The packing test needs no files and calls Pack
 * directly.
 */
#include "bake/pictures/PictureBaker.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "bake/pictures/BakeError.h"
#include "bake/pictures/Bitmap.h"
#include "bake/pictures/Packing.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Names = std::vector<std::string>;

class PictureBakerTest : public testing::Test {
protected:
    // Runs after each test, so the next one in the same process starts without old inputs or
    // pages.
    ~PictureBakerTest() override { fs::remove_all(folder); }

    /// Writes a drawing of 40 x 20 units.
    void Draw(const std::string& name, const std::string& attributes, const std::string& body) {
        const fs::path file = folder / "in" / (name + ".svg");
        fs::create_directories(file.parent_path());
        // The whole drawing stands on one line unless the body has breaks. A second call with the
        // same name replaces the file, which is how tests change a drawing.
        std::ofstream(file) << fmt::format(
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20' width='40' height='20' {}>{}</svg>",
            attributes, body);
    }

    Names Bake() { return BakePictures(folder / "in", folder / "out").bakedAtlases; }
    json Index() { return json::parse(std::ifstream(atlas / "index.json")); }

    /// The pixel of a page at an offset from the top left of the picture `name`.
    Pixel PixelOf(const std::string& name, int x, int y) {
        const json picture = Index()["pictures"][name];
        const fs::path file = folder / "out" / Index()["pages"][picture["page"].get<int>()]["file"].get<std::string>();
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_file(&image, file.c_str());
        Bitmap page({static_cast<int>(image.width), static_cast<int>(image.height)});
        // The format stays as libpng found it in the file, so this relies on pages of 8-bit RGBA,
        // which match the four bytes of a Pixel.
        png_image_finish_read(&image, nullptr, &page.At(0, 0), 0, nullptr);
        return page.At(picture["rect"][0].get<int>() + x, picture["rect"][1].get<int>() + y);
    }

    // The process id keeps test processes that run side by side out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / fmt::format("pictures-{}", getpid());
    const fs::path atlas = folder / "out/Atlas";
};

TEST_F(PictureBakerTest, PartsAreCutOutAloneAndKeepTheirPlaces) {
    Draw("Art/Rig", "data-pivot='20 20' data-scale='1'", R"(
        <g id='arm' data-pivot='10 4' data-parent='body' data-hidden='true'>
          <rect x='10' y='4' width='8' height='2' fill='red'/></g>
        <g id='body' data-box='0 0 20 10' data-border='1 2 3 4'><rect width='40' height='20' fill='blue'/></g>
        <g id='hat' data-pivot='22 0'/>)");
    Bake();
    json pictures = Index()["pictures"];
    // The hat has neither ink nor a box, so it gets no picture, though it still takes its place in
    // the rig below.
    EXPECT_EQ(pictures.size(), 2u);
    // The ink is 8 x 2 units at scale 1, and one clear pixel on each side makes it 10 x 4.
    EXPECT_EQ(pictures["Art/Rig/arm"]["size"], json({10, 4}));
    // The cut starts at (9, 3) and the pivot is at (10, 4). That is 1 of 10 pixels from the left
    // and 1 of 4 from the top, and since height counts from the bottom, the pivot is (0.1, 0.75).
    EXPECT_EQ(pictures["Art/Rig/arm"]["pivot"], json({0.1, 0.75}));
    // A part with a box is cut to just that box, without the clear rim, although its ink reaches
    // further.
    EXPECT_EQ(pictures["Art/Rig/body"]["size"], json({20, 10}));
    EXPECT_EQ(pictures["Art/Rig/body"]["border"], json({1, 2, 3, 4}));
    EXPECT_EQ(PixelOf("Art/Rig/arm", 1, 1), (Pixel{255, 0, 0, 255}));
    // Positions run from the drawing's pivot (20, 20) with y upwards, and not from the parent. The
    // arm at (10, 4) gives (-10, 16). The body has no pivot, so the middle of its box, (10, 5),
    // gives (-10, 15).
    EXPECT_EQ(Index()["rigs"]["Art/Rig"], R"([
        {"name": "arm", "parent": "body", "position": [-10, 16], "hidden": true},
        {"name": "body", "parent": "", "position": [-10, 15], "hidden": false},
        {"name": "hat", "parent": "", "position": [2, 20], "hidden": false}])"_json);
}

TEST_F(PictureBakerTest, PagesScaleSmoothlyWithoutFringesOrSeams) {
    Draw("Glass", "", "<rect width='10' height='20' fill='red' fill-opacity='0.2'/>");
    Draw("Tile", "data-atlas='town0' data-scale='0.33'", "<rect width='40' height='20' fill='lime'/>");
    Bake();
    // An opacity of 0.2 is an alpha of 51 out of 255, and the red stays at 255 because it is not
    // multiplied by the alpha.
    EXPECT_EQ(PixelOf("Glass", 0, 0), (Pixel{255, 0, 0, 51})) << "alpha is straight";
    // Ten units at scale 2 end at pixel 19, so pixel 20 is the first clear one.
    EXPECT_EQ(PixelOf("Glass", 20, 0), (Pixel{255, 0, 0, 0})) << "colour bleeds into clear pixels";
    EXPECT_EQ(PixelOf("Tile", -2, -2), (Pixel{0, 255, 0, 255})) << "the margin repeats the edge";
    // The tile measures 13.2 x 6.6 pixels before rounding, so (14, 8) lies in the margin beyond
    // its bottom right corner. A partly covered last row or column would show up there as a paler
    // colour.
    EXPECT_EQ(PixelOf("Tile", 14, 8), (Pixel{0, 255, 0, 255})) << "also where the size was rounded";
}

TEST_F(PictureBakerTest, BakesOnlyWhatChangedAndClearsAwayWhatIsGone) {
    Draw("_shared", "", "<rect id='fill' width='40' height='20' fill='red'/>");
    Draw("Coin", "data-atlas='cast'", "<use href='_shared.svg#fill'/>");
    Draw("Art/Ui/WindowIcon", "", "<circle r='9'/>");
    // Atlases are baked in the order of their names, and the shared file does not add one.
    EXPECT_EQ(Bake(), (Names{"cast", "ui"}));
    EXPECT_TRUE(fs::exists(atlas / "icon.png"));
    EXPECT_EQ(Bake(), Names{});

    Draw("_shared", "", "<rect id='fill' width='40' height='20' fill='blue'/>");
    // The coin's own file is unchanged; its atlas is baked again because the text of the shared
    // file is part of the fingerprint.
    EXPECT_EQ(Bake(), Names{"cast"});
    EXPECT_EQ(PixelOf("Coin", 0, 0), (Pixel{0, 0, 255, 255}));

    // The fingerprint still matches here, so it is the missing page that causes the bake.
    fs::remove(atlas / "ui-0.png");
    EXPECT_EQ(Bake(), Names{"ui"});

    fs::remove(folder / "in/Coin.svg");
    // An atlas without drawings is not visited at all, so nothing is baked, yet its page and
    // record are swept away.
    EXPECT_EQ(Bake(), Names{});
    EXPECT_FALSE(fs::exists(atlas / "cast-0.png"));
    EXPECT_EQ(Index()["pictures"].size(), 1u);
    // The page was number 1 while "cast" stood before it, and moves up to 0 without being baked
    // again.
    EXPECT_EQ(Index()["pictures"]["Art/Ui/WindowIcon"]["page"], 0);
}

TEST_F(PictureBakerTest, AFaultIsOneLineThatNamesTheFile) {
    const struct {
        std::string attributes, body, reason;
    } cases[] = {
        {"", "<g>", "line 1"},
        {"data-pivot='3'", "", "data-pivot takes 2"},
        {"data-atlas='../up'", "", "data-atlas"},
        {"data-scale='120'", "", "4800 x 2400 pixels"},
        {"", "<use href='_lost.svg#a'/>", "there is no _lost.svg"},
        {"", "<g id='a' data-pivot='0 0' data-parent='b'/>", "unknown parent \"b\""},
        {"", "<g id='a' data-pivot='0 0' data-parent='b'/><g id='b' data-pivot='0 0' data-parent='a'/>", "itself"},
        {"", "<g id='a' data-pivot='0 0'/><g id='a' data-pivot='0 0'/>", "two parts"},
    };
    for (const auto& [attributes, body, reason] : cases) {
        // Each case overwrites the same file, so there is just one fault at a time.
        Draw("Bad", attributes, body);
        try {
            Bake();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "not noticed: " << reason;
        } catch (const BakeError& error) {
            const std::string line = error.what();
            EXPECT_TRUE(line.starts_with((folder / "in/Bad.svg: ").string())) << line;
            EXPECT_NE(line.find(reason), line.npos) << line;
            // Messages from libxml2 end with a line break, which BakeError has to cut off.
            EXPECT_EQ(line.find('\n'), line.npos) << line;
        }
    }
}

TEST(PackingTest, EveryCellGetsRoomOfItsOwnWithLittleWaste) {
    // The fixed seed gives the same sizes on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(1);
    std::uniform_int_distribution side(10, 600);
    std::vector<Size> sizes(400);
    for (Size& size : sizes) size = {side(random), side(random)};

    size_t placed = 0;
    double used = 0, paid = 0;
    for (const PageLayout& page : Pack(sizes)) {
        EXPECT_LE(std::max(page.size.width, page.size.height), kPageSide);
        for (const auto& [index, a] : page.cells) {
            EXPECT_TRUE(a.Right() <= page.size.width && a.Bottom() <= page.size.height);
            for (const auto& [other, b] : page.cells) {
                const bool apart = a.Right() <= b.x || b.Right() <= a.x || a.Bottom() <= b.y || b.Bottom() <= a.y;
                // Stops at the first overlap, since a page of many cells could otherwise report
                // thousands of pairs. A cell is not held against itself.
                ASSERT_TRUE(apart || index == other);
            }
            used += a.width * a.height;
        }
        placed += page.cells.size();
        paid += page.size.Area();
    }
    // Compares totals over all pages, so a size that was dropped would show.
    EXPECT_EQ(placed, sizes.size());
    // At least nine tenths of the area of all pages together must be covered by cells, so one
    // poorly filled last page can be made up for by the others.
    EXPECT_GT(used / paid, 0.9);
}

}  // namespace
}  // namespace bake
