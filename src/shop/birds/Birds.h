#pragma once

#include <optional>
#include <vector>

#include "foundation/config/ConfigRecords.h"

namespace engine {
struct Picture;
}  // namespace engine

/// How birds are gained: from bought eggs and by fusion. A bird is known by its position in the table, which lists
/// them kind by kind.
namespace Birds {

const BirdInfo& Info(int birdId);
/// An egg stands in for a bird that has no picture.
const engine::Picture& Portrait(int birdId);
/// 0 for a bird beyond the saved counts.
int EggsOf(int birdId);

/// The highest roll of the draw for a player whose best bird is of that kind.
int HighestRoll(BirdKind best);
/// The kind that a roll from 0 to that gives; never a better one than `best`, and never a legendary one.
BirdKind KindOfRoll(BirdKind best, int roll);
/// The bird in a bought egg, one of the first run of the kind that was drawn. Nothing when the table has none of it.
std::optional<int> DrawEgg();

/// The birds that can be fused now; once `partner` is chosen, those that can be fused with it.
std::vector<int> FusionOffers(int partner = -1);
/// Trades three eggs each of two such birds for one egg of the next kind, and answers its bird. That depends on the
/// pair alone.
int Fuse(int left, int right);

/// False when both slots are taken.
bool Equip(int birdId);
/// False when it is in neither slot.
bool Unequip(int birdId);

}  // namespace Birds
