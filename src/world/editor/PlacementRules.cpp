/*
 * Holds what differs between kinds of placed objects: their starting values, the caption of their
 * count and the size that follows from it. The editor takes a new object from NewPlacement(),
 * passes later counts through SetCount() so that the size keeps up, and shows Summary() beside the
 * level.
 */
#include "world/editor/PlacementRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "foundation/defines/GameDefines.h"

namespace PlacementRules {

bool IsCrowd(ObjectType kind) {
    return kind == ObjectType::Human || kind == ObjectType::Bomb;
}

std::string_view CountCaption(ObjectType kind) {
    switch (kind) {
        case ObjectType::CarRace:
        case ObjectType::PlaneRace: return "Unused";
        case ObjectType::Diamond:
        case ObjectType::Vehicle: return "Kind";
        case ObjectType::Bonus: return "Rate";
        // Covers the groups, where the count is a number of members, and kinds without a caption
        // of their own.
        default: return "Count";
    }
}

std::optional<PlacementObjectInfo> NewPlacement(int button) {
    const engine::Vec2 bin = GameDefines::VEHICLE_ZONES[0];
    // The position in this array is the button's number, so reordering the entries changes what
    // the buttons add.
    const auto byButton = std::to_array<PlacementObjectInfo>({
        {.ObjectType = ObjectType::Vehicle, .SizeX = bin.x, .SizeY = bin.y, .Count = 0},
        {.ObjectType = ObjectType::Human, .SizeX = 1, .SizeY = 1, .Count = 1},
        {.ObjectType = ObjectType::Bomb, .SizeX = 1, .SizeY = 1, .Count = 1},
        {.ObjectType = ObjectType::Diamond, .SizeX = 3, .SizeY = 2, .Count = 1},
        {.ObjectType = ObjectType::CarRace, .SizeX = 10, .SizeY = 1, .Count = 10},
        {.ObjectType = ObjectType::PlaneRace, .SizeX = 10, .SizeY = 1, .Count = 10},
        {.ObjectType = ObjectType::Bonus, .SizeX = 1, .SizeY = 1, .Count = 50},
    });
    if (button < 0 || button >= std::ssize(byButton)) return std::nullopt;
    return byButton[button];
}

void SetCount(PlacementObjectInfo& placement, int count) {
    placement.Count = count;
    if (IsCrowd(placement.ObjectType)) {
        // Counts 1, 2 and 5 give 1, 2 and 3 columns. The sum is done in 64 bits, since adding 1 to
        // the largest int would overflow.
        const std::int64_t columns = (std::int64_t{count} + 1) / 3 + 1;
        placement.SizeX = static_cast<float>(columns);
    } else if (placement.ObjectType == ObjectType::Vehicle && count >= 0 && count < GameDefines::VEHICLE_MODELS) {
        placement.SizeX = GameDefines::VEHICLE_ZONES[count].x;
        placement.SizeY = GameDefines::VEHICLE_ZONES[count].y;
    }
}

std::string Summary(const LevelConfig& level, int maxJump) {
    const auto count = [&](ObjectType kind) {
        return std::ranges::count(level.PlacementObjects, kind, &PlacementObjectInfo::ObjectType);
    };
    // Half the longest jump, rounded up. A maxJump of 5 gives 3 here, and the line reads 3/4/5/7.
    const int minJump = (maxJump + 1) / 2;
    return fmt::format(
        "Map Size: {} cells\n"
        "minJump/medJump/maxJump/impJump far: {}/{}/{}/{}\n"
        "numHumanGroup: {}\n"
        "numStaticVehicle: {}\n"
        "numMovingVehicle: {}\n"
        "numBombGroup: {}\n"
        "numDiamondGroup: {}\n"
        "numbonus: {}\n",
        level.HeightMap.size(), minJump, (maxJump + minJump) / 2, maxJump, maxJump + 2, count(ObjectType::Human),
        count(ObjectType::Vehicle), count(ObjectType::CarRace) + count(ObjectType::PlaneRace), count(ObjectType::Bomb),
        count(ObjectType::Diamond), count(ObjectType::Bonus));
}

}  // namespace PlacementRules
