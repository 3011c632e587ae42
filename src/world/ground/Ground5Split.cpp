#include "world/ground/Ground5Split.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "world/ground/TileRow.h"

using namespace engine;

namespace {

/// A way to split five cells, taken when the draw is below `drawsBelow`. A width of 0 is no piece.
struct Split {
    int drawsBelow;
    std::array<int, 3> widths;
};

constexpr std::array<Split, 5> arrRally{{{40, {5}}, {55, {4, 1}}, {70, {3, 2}}, {85, {3, 1, 1}}, {100, {2, 1, 2}}}};

/// The most pieces that a split shows.
constexpr size_t MOST_PIECES = std::tuple_size_v<decltype(Split::widths)>;

}  // namespace

void Ground5Split::OnCreate() {
    if (objGround.empty()) HideAll();
}

void Ground5Split::HideAll() {
    if (objGround.empty()) {
        objGround = Owner().Children();
        // Room for the longest row up front, so that showing a piece again while the run goes allocates nothing.
        curGrounds.reserve(MOST_PIECES);
    }
    for (Object* piece : objGround) piece->SetActive(false);
    curGrounds.clear();
}

void Ground5Split::ShowSplitGround() {
    HideAll();
    const int draw = Random::Range(1, arrRally.back().drawsBelow);
    for (const int width : std::ranges::upper_bound(arrRally, draw, {}, &Split::drawsBelow)->widths) {
        const auto piece = std::ranges::find_if(objGround, [&](const Object* child) {
            return !child->IsActiveSelf() && TileRow::CellsOf(*child) == width;
        });
        if (width == 0 || piece == objGround.end()) continue;
        (*piece)->SetActive(true);
        curGrounds.push_back(*piece);
    }
    TileRow::LineUp(curGrounds);
}
