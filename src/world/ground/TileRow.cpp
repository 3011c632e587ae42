/*
 * Reads each piece's width from its name and sets the pieces end to end.
 */
#include "world/ground/TileRow.h"

#include "engine/scene/Object.h"
#include "foundation/defines/GameDefines.h"

int TileRow::CellsOf(const engine::Object& piece) {
    // A name ending in 3 gives 3; one ending in 7 or a letter gives 0.
    const int digit = piece.name.empty() ? 0 : piece.name.back() - '0';
    return digit >= 1 && digit <= WIDEST_PIECE ? digit : 0;
}

void TileRow::LineUp(const std::vector<engine::Object*>& pieces) {
    float x = 0;
    for (engine::Object* piece : pieces) {
        piece->SetLocalPosition({x, 0});
        x += static_cast<float>(CellsOf(*piece)) * GameDefines::GAME_UNIT;
    }
}
