#pragma once

#include <array>
#include <vector>

#include "foundation/config/ConfigRecords.h"
#include "foundation/config/LevelConfig.h"

/// Makes a level by chance: for the run when a level file is missing, and for the editor as a starting point.
class ZoneSpawnHelper {
public:
    using Heights = std::vector<int>;
    /// A row for each lane and a cell for each column: `FREE`, `COVERED`, or the number of the object that begins
    /// there.
    using Grid = std::array<std::vector<int>, 2>;
    static constexpr int FREE = -1;
    static constexpr int COVERED = 999;
    /// Objects that a table row asks for beyond this many are dropped.
    static constexpr int MAX_OBJECTS = 32;

    ZoneSpawnHelper() = delete;

    /// Ground and holes, beginning on the lane `lastLine`, for a horde that jumps `maxJump` columns.
    static Heights RandomZoneMap(const ZoneParam& zoneParam, int lastLine, int maxJump);
    /// The zone's holes, roughly from the shortest to the widest.
    static std::vector<JumpType> RandomZoneJump(const ZoneParam& zoneParam);
    /// The objects of that zone-step key that find room, lane 0 first and from left to right.
    static std::vector<PlacementObjectInfo> RandomObjects(const Heights& heightMaps, int tunnelIdx);
    /// Draws a cell for object number `no`, weighted by the scores, or leaves it out when no cell suits it.
    static void PlaceObject(int no, ObjectType objType, const Heights& heightMaps, int sizeW, int sizeH, Grid& objMatt);

    // How well column x of lane y suits an object of that size; 0 is not at all.
    static int GetVehicleScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
    static int GetHumanScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
    static int GetBombScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
    static int GetGoldScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
    static int GetCarRaceScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
    static int GetPlaneRaceScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);
    static int GetBonusScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt);

    // Both ignore what lies outside the level.
    static bool IsInGround(int x, int y, int sizeW, const Heights& heightMaps);
    static bool IsOverlapOther(int x, int y, int sizeW, int sizeY, const Grid& objMatt);
};
