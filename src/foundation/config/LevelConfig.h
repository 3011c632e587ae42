#pragma once

#include <string>
#include <vector>

#include "foundation/defines/GameEnums.h"

class JsonRecord;

/// One thing that stands in a level.
struct PlacementObjectInfo {
    ::ObjectType ObjectType{};
    float SizeX = 0;  ///< In columns.
    float SizeY = 0;  ///< In map units.
    int MapX = 0;     ///< The column of the left edge, counted from the level's first.
    int MapY = 0;     ///< The lane that it stands on.
    /// By kind: the humans or bombs of a group; a VehicleType in a file and a vehicle id in the run; the keep chance
    /// of a bonus in a file and its BonusType in the run.
    int Count = 0;
    bool hasPlacedOnMap = false;  ///< Set by the run once it has spawned the object.

    /// A copy that is still to be placed.
    PlacementObjectInfo Clone() const;
    void Describe(JsonRecord& json);
};

/// The terrain and the objects of one zone step: a level file, a generated level or the run's working level.
struct LevelConfig {
    /// The height of a column without ground.
    static constexpr int HOLE = -1;

    char Version = '\0';  ///< The letter that tells the levels of one zone and key apart.
    int ZoneIdx = 0;
    int TunnelIdx = 0;      ///< The zone-step key.
    std::string HeightMap;  ///< A character per column: '0', '1' or '3' for ground on that lane, any other for a hole.
    std::vector<PlacementObjectInfo> PlacementObjects;

    /// Empties the height map and the placements.
    void Clear();
    /// From a lane (0, 1 or 3) or `HOLE` for each column.
    void SetHeightMap(const std::vector<int>& heightMaps);
    std::vector<int> GetHeightMap() const;
    /// Becomes a copy of `other` whose objects are all still to be placed.
    void CopyFrom(const LevelConfig& other);
    /// Puts the columns and the objects of `pad` before its own.
    void MergeHead(const LevelConfig& pad);
    /// Whether the contents of a file make sense as a level: enough columns, some ground, objects of sane sizes.
    bool IsPlayable() const;

    void Describe(JsonRecord& json);
};
