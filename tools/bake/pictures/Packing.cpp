/*
 * Packs sizes onto pages greedily, the longest sides first. FillPage asks FreeSpace for a place
 * for one size after another, and whatever finds none waits for a further page. Tighten then
 * repeats the filling at smaller widths and keeps the layout with the least area. Pack goes on in
 * this way until nothing waits, and the indices into its input tie the cells to their sizes
 * throughout.
 */
#include "bake/pictures/Packing.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace bake {
namespace {

/// Each page is tried again at narrower widths, this many pixels apart.
constexpr int kWidthStep = 64;

// Right and bottom edges are exclusive, so rectangles that merely touch do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() &&
           outer.Bottom() >= inner.Bottom();
}

/// The room left on a page, kept as all its largest empty rectangles, which overlap each other.
class FreeSpace {
public:
    explicit FreeSpace(int width) : gaps{{0, 0, width, kPageSide}} {}

    /// Claims the topmost, then leftmost, place that has room for `size`.
    std::optional<Rect> Take(Size size) {
        std::optional<Rect> best;
        for (const Rect& gap : gaps) {
            if (gap.width < size.width || gap.height < size.height) continue;
            if (!best || std::pair(gap.y, gap.x) < std::pair(best->y, best->x)) {
                best = {gap.x, gap.y, size.width, size.height};
            }
        }
        if (best) Carve(*best);
        return best;
    }

private:
    // Cuts the cell out of each gap it touches, which leaves up to four strips of full length. A
    // cell of 30 x 20 in the corner of a gap of 100 x 100 leaves {30, 0, 70, 100} and {0, 20, 100,
    // 80}; the left and top strips have no area and are dropped.
    void Carve(const Rect& cell) {
        std::vector<Rect> pieces;
        for (const Rect& gap : gaps) {
            if (!Overlap(gap, cell)) continue;
            pieces.push_back({gap.x, gap.y, cell.x - gap.x, gap.height});
            pieces.push_back({gap.x, gap.y, gap.width, cell.y - gap.y});
            pieces.push_back({cell.Right(), gap.y, gap.Right() - cell.Right(), gap.height});
            pieces.push_back({gap.x, cell.Bottom(), gap.width, gap.Bottom() - cell.Bottom()});
        }
        std::erase_if(gaps, [&](const Rect& gap) { return Overlap(gap, cell); });
        for (const Rect& piece : pieces) {
            if (piece.width <= 0 || piece.height <= 0) continue;
            // No gap may lie inside another, or the list would fill with rectangles that offer no
            // further place. A piece is dropped if a gap holds it, and otherwise replaces the gaps
            // that it holds.
            if (std::ranges::any_of(gaps, [&](const Rect& gap) { return Encloses(gap, piece); })) continue;
            std::erase_if(gaps, [&](const Rect& gap) { return Encloses(piece, gap); });
            gaps.push_back(piece);
        }
    }

    std::vector<Rect> gaps;
};

/// Places as many of `waiting` as fit a page of `width`, in their order.
PageLayout FillPage(const std::vector<Size>& sizes, const std::vector<size_t>& waiting, int width) {
    PageLayout page;
    FreeSpace space(width);
    for (const size_t index : waiting) {
        // A size that finds no room is skipped, not the end of the page, so smaller ones after it
        // can still fill the holes.
        if (const auto cell = space.Take(sizes[index])) {
            page.cells[index] = *cell;
            page.size = {std::max(page.size.width, cell->Right()), std::max(page.size.height, cell->Bottom())};
        }
    }
    return page;
}

/// The smallest layout that is found for the cells of `page`.
PageLayout Tighten(const std::vector<Size>& sizes, std::vector<size_t> order, PageLayout page) {
    // The narrower tries must hold exactly the cells of this page, so sizes that wait for a later
    // page are left out.
    std::erase_if(order, [&](size_t index) { return !page.cells.contains(index); });
    for (int width = kPageSide - kWidthStep; width > 0; width -= kWidthStep) {
        PageLayout narrower = FillPage(sizes, order, width);
        // The search ends at the first width that loses a cell; widths below it are not tried.
        if (narrower.cells.size() < order.size()) break;
        if (narrower.size.Area() < page.size.Area()) page = std::move(narrower);
    }
    return page;
}

}  // namespace

std::vector<PageLayout> Pack(const std::vector<Size>& sizes) {
    std::vector<size_t> waiting(sizes.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    // Large pictures go first while there is room, and small ones fit between them later. The sort
    // is stable, so equal sides keep the order of the input and the same input gives the same
    // layout.
    std::ranges::stable_sort(waiting, std::greater(),
                             [&](size_t index) { return std::max(sizes[index].width, sizes[index].height); });
    std::vector<PageLayout> pages;
    while (!waiting.empty()) {
        // A size within the page limit fits an empty page, so each round places at least the first
        // one waiting. A larger size would never be placed and the loop would not end.
        pages.push_back(Tighten(sizes, waiting, FillPage(sizes, waiting, kPageSide)));
        std::erase_if(waiting, [&](size_t index) { return pages.back().cells.contains(index); });
    }
    return pages;
}

}  // namespace bake
