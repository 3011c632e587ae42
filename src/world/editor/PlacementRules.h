#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/config/LevelConfig.h"

/// What the level editor knows about each kind of object.
namespace PlacementRules {

/// Whether `Count` is the number of a group's members.
bool IsCrowd(ObjectType kind);
/// What `Count` means for that kind, in a word.
std::string_view CountCaption(ObjectType kind);

/// What the editor's button 0 to 6 adds, at the level's origin.
std::optional<PlacementObjectInfo> NewPlacement(int button);
/// Also gives a group or a vehicle the size that goes with it. A vehicle without a known footprint keeps its size.
void SetCount(PlacementObjectInfo& placement, int count);

/// Eight lines on the level's length, the holes for a jump of that many columns, and its objects.
std::string Summary(const LevelConfig& level, int maxJump);

}  // namespace PlacementRules
