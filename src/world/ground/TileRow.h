#pragma once

#include <vector>

namespace engine {
class Object;
}

/// Ground is drawn as a row of pieces, each named with its width in cells as the last character.
namespace TileRow {

constexpr int WIDEST_PIECE = 5;

/// From 1 to `WIDEST_PIECE`, or 0 for an object that is no piece.
int CellsOf(const engine::Object& piece);
/// Puts the pieces side by side from their parent's origin.
void LineUp(const std::vector<engine::Object*>& pieces);

}  // namespace TileRow
