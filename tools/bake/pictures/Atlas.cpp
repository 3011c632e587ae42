/*
 * Turns the drawings of one atlas into PNG pages and a JSON index that says where each picture
 * lies. Drawings are rasterized in parallel, the bitmap sizes go to the packer, and the pages it
 * lays out are painted and saved in parallel too. Packer cells refer to pictures by their position
 * in the list, so that list must keep its order from packing to the index. Rigs are described
 * straight from the drawings and do not depend on the packing.
 */
#include "bake/pictures/Atlas.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/pictures/Packing.h"
#include "bake/pictures/Parallel.h"
#include "bake/pictures/Rasterizer.h"

namespace bake {
namespace {

using nlohmann::json;

/// Two numbers, without the noise of their last digits.
json Pair(double x, double y) {
    // Five decimals remain: 0.1234567 becomes 0.12346.
    constexpr double kSteps = 1e5;
    return json::array({std::round(x * kSteps) / kSteps, std::round(y * kSteps) / kSteps});
}

// The cell includes the margin, so the rectangle starts inside it and has the bitmap's own size.
// The pivot is a fraction of the box with y counted from the bottom: with a box from y 10 and 40
// high, a pivot at 20 gives 1 - 10 / 40 = 0.75. The box must therefore have a width and a height.
json DescribePicture(const Picture& picture, size_t page, Rect cell) {
    const Box& box = picture.box;
    return {{"page", page},
            {"rect", {cell.x + kMargin, cell.y + kMargin, picture.bitmap.Width(), picture.bitmap.Height()}},
            {"size", Pair(box.width, box.height)},
            {"pivot", Pair((picture.pivot.x - box.x) / box.width, 1 - (picture.pivot.y - box.y) / box.height)},
            {"border", picture.border}};
}

json DescribeRigs(const std::vector<Drawing>& drawings) {
    json rigs = json::object();
    for (const Drawing& drawing : drawings) {
        for (const Part& part : drawing.parts) {
            // The first push creates the list, so a drawing without parts gets no entry. Positions
            // are measured from the drawing's pivot, not from the parent part, and y is flipped to
            // point up.
            rigs[drawing.name].push_back(
                {{"name", part.id},
                 {"parent", part.parent},
                 {"position", Pair(part.pivot.x - drawing.pivot.x, drawing.pivot.y - part.pivot.y)},
                 {"hidden", part.hidden}});
        }
    }
    return rigs;
}

std::vector<Picture> RasterizeAll(const std::vector<Drawing>& drawings) {
    std::vector<std::vector<Picture>> byDrawing(drawings.size());
    // Each task writes only its own slot in a list that already has its full size, so no lock is
    // needed. Joining the slots by index afterwards makes the order independent of which task ends
    // first.
    ParallelFor(drawings.size(), [&](size_t index) { byDrawing[index] = Rasterize(drawings[index]); });
    std::vector<Picture> pictures;
    for (std::vector<Picture>& some : byDrawing) std::ranges::move(some, std::back_inserter(pictures));
    return pictures;
}

}  // namespace

json BakeAtlas(const std::string& atlas, const std::vector<Drawing>& drawings, const std::filesystem::path& output) {
    const std::vector<Picture> pictures = RasterizeAll(drawings);
    std::vector<Size> sizes;
    sizes.reserve(pictures.size());
    for (const Picture& picture : pictures) {
        // Room for the margin on both sides, which DescribePicture takes off again.
        sizes.push_back({picture.bitmap.Width() + 2 * kMargin, picture.bitmap.Height() + 2 * kMargin});
    }
    const std::vector<PageLayout> pages = Pack(sizes);
    const auto fileOf = [&](size_t page) { return kAtlasFolder / fmt::format("{}-{}.png", atlas, page); };

    // Every page has its own bitmap and file, and the pictures are only read, so the pages can be
    // made at the same time.
    ParallelFor(pages.size(), [&](size_t page) {
        Bitmap bitmap(pages[page].size);
        for (const auto& [picture, cell] : pages[page].cells) bitmap.Paste(pictures[picture].bitmap, cell);
        bitmap.SavePng(output / fileOf(page));
    });

    json index{{"pages", json::array()}, {"pictures", json::object()}, {"rigs", DescribeRigs(drawings)}};
    for (size_t page = 0; page < pages.size(); ++page) {
        const auto [width, height] = pages[page].size;
        // The path is relative to the output folder and uses forward slashes on every platform,
        // for example Atlas/ui-0.png for an atlas named ui.
        index["pages"].push_back(
            {{"file", fileOf(page).generic_string()}, {"atlas", atlas}, {"size", {width, height}}});
        for (const auto& [picture, cell] : pages[page].cells) {
            // Pictures are keyed by name, so names must be unique across the drawings, or the
            // later one replaces the earlier.
            index["pictures"][pictures[picture].name] = DescribePicture(pictures[picture], page, cell);
        }
    }
    return index;
}

}  // namespace bake
