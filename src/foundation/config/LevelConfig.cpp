/*
 * Turns a level into one character per column plus a list of placements, and copies, joins, checks
 * and stores that form. SetHeightMap, GetHeightMap and IsPlayable share one lane test, so they
 * agree on what counts as ground. Describe checks no ranges, so a level that was read from a file
 * needs IsPlayable before its numbers are relied on.
 */
#include "foundation/config/LevelConfig.h"

#include <algorithm>

#include "foundation/defines/GameDefines.h"
#include "foundation/json/JsonRecord.h"

namespace {

constexpr int TOP_LANE = 3;
/// After a shorter level the one transition ground would be moved on while the horde still stands on it.
constexpr int FEWEST_COLUMNS = 10;
constexpr int MOST_COLUMNS = 10'000;

// Height 2 is no lane: SetHeightMap writes it as '.', and GetHeightMap reads a '2' as HOLE.
bool IsLane(int height) {
    return height == 0 || height == 1 || height == TOP_LANE;
}

bool IsSane(const PlacementObjectInfo& placement) {
    const auto within = [](auto value, int least, int most) { return value >= least && value <= most; };
    // Only for crowds is Count a number of things; for other kinds it holds an id or a chance, so
    // the limit would make no sense there.
    const bool isCrowd = placement.ObjectType == ObjectType::Human || placement.ObjectType == ObjectType::Bomb;
    return within(placement.MapX, -MOST_COLUMNS, MOST_COLUMNS) && within(placement.MapY, -TOP_LANE, TOP_LANE) &&
           within(double{placement.SizeX}, 0, MOST_COLUMNS) && within(double{placement.SizeY}, 0, MOST_COLUMNS) &&
           (!isCrowd || placement.Count <= GameDefines::MAX_ZOMBIES);
}

}  // namespace

PlacementObjectInfo PlacementObjectInfo::Clone() const {
    PlacementObjectInfo copy = *this;
    copy.hasPlacedOnMap = false;
    return copy;
}

void PlacementObjectInfo::Describe(JsonRecord& json) {
    json("ObjectType", ObjectType);
    json("SizeX", SizeX);
    json("SizeY", SizeY);
    json("MapX", MapX);
    json("MapY", MapY);
    json("Count", Count);
    json("hasPlacedOnMap", hasPlacedOnMap);
}

void LevelConfig::Clear() {
    HeightMap.clear();
    PlacementObjects.clear();
}

void LevelConfig::SetHeightMap(const std::vector<int>& heightMaps) {
    HeightMap.clear();
    for (const int height : heightMaps) HeightMap += IsLane(height) ? static_cast<char>('0' + height) : '.';
}

std::vector<int> LevelConfig::GetHeightMap() const {
    std::vector<int> heights;
    heights.reserve(HeightMap.size());
    // A '.' gives '.' - '0' = -2, which is no lane and so becomes HOLE, as does any other stray
    // character.
    for (const char column : HeightMap) heights.push_back(IsLane(column - '0') ? column - '0' : HOLE);
    return heights;
}

void LevelConfig::CopyFrom(const LevelConfig& other) {
    *this = other;
    for (PlacementObjectInfo& placement : PlacementObjects) placement = placement.Clone();
}

void LevelConfig::MergeHead(const LevelConfig& pad) {
    HeightMap.insert(0, pad.HeightMap);
    // The shift must come before the insertion, or the pad's own objects would move too. With a
    // pad of 16 columns, an object at column 5 goes to 21.
    for (PlacementObjectInfo& placement : PlacementObjects) placement.MapX += static_cast<int>(pad.HeightMap.size());
    for (const PlacementObjectInfo& placement : pad.PlacementObjects) {
        // Inserting at the front reverses the pad's objects: A, B before C ends as B, A, C.
        PlacementObjects.insert(PlacementObjects.begin(), placement.Clone());
    }
}

bool LevelConfig::IsPlayable() const {
    return HeightMap.size() >= FEWEST_COLUMNS && HeightMap.size() <= MOST_COLUMNS &&
           std::ranges::any_of(GetHeightMap(), IsLane) && std::ranges::all_of(PlacementObjects, IsSane);
}

void LevelConfig::Describe(JsonRecord& json) {
    json("Version", Version);
    json("ZoneIdx", ZoneIdx);
    json("TunnelIdx", TunnelIdx);
    json("HeightMap", HeightMap);
    json("PlacementObjects", PlacementObjects);
}
