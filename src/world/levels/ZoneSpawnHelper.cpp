/*
 * Builds a random level in two passes: first the ground, as one height for each column, then the
 * objects on it. A zone's holes are dealt out to groups, the groups get lanes, and each is written
 * out as columns. For the objects, a table row becomes a list whose entries are placed one after
 * another by a weighted draw over the cells. The grid is the state that this second pass shares: a
 * placed object takes its columns away from those that follow, so the order matters.
 */
#include "world/levels/ZoneSpawnHelper.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/core/Random.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/defines/GameDefines.h"

namespace {

using Heights = ZoneSpawnHelper::Heights;
using Grid = ZoneSpawnHelper::Grid;

// The rows of `Grid` must match this, and the lane switch `1 - lane` relies on there being just
// two.
constexpr int LANES = 2;
/// No object begins in a level's first columns, and this many on either side of one are its neighbourhood.
constexpr int MARGIN = 2;
constexpr int FINAL_COLUMNS = 2;
constexpr int RACE_LENGTH = 10;
/// The ground that opens a group is twice a number in this range long.
constexpr int FEWEST_COLUMN_PAIRS = 3;
constexpr int MOST_COLUMN_PAIRS = 10;
/// Columns that a jump falls short by when it has to gain a lane.
constexpr int CLIMB_COST = 3;
/// Of each width. Far more than a zone needs, but a slip in the table must not make an endless one.
constexpr int MOST_HOLES = 50;

constexpr engine::Vec2 COIN_GROUP_SIZE{3, 2};
constexpr engine::Vec2 BONUS_SIZE{1, 2};
/// Below every draw, so the run drops a generated bonus; it is there for a designer to raise.
constexpr int BONUS_KEEP_CHANCE = -1;

// Weights for the draw of a cell: a favoured one counts as much as two plain or four crowded ones.
constexpr int CROWDED_SCORE = 50;
constexpr int PLAIN_SCORE = 100;
constexpr int FAVOURED_SCORE = 200;

// `Range` leaves out its upper end, so one is added to let `most` itself be drawn.
int Between(int least, int most) {
    return engine::Random::Range(least, most + 1);
}

int Length(const auto& list) {
    return static_cast<int>(list.size());
}

template <class T>
void ShuffleAllButFirst(std::vector<T>& list) {
    if (list.size() < 2) return;
    for (int swaps = 0; swaps < 2 * Length(list); ++swaps) {
        const int first = Between(1, Length(list) - 1);
        const int second = Between(1, Length(list) - 1);
        std::iter_swap(list.begin() + first, list.begin() + second);
    }
}

// Negative counts become 0. The number of groups and the list of holes both use this, so they
// agree on how many holes there are.
int HoleCount(int asked) {
    return std::clamp(asked, 0, MOST_HOLES);
}

/// A stretch of ground on one lane, followed by its holes.
struct Group {
    std::vector<JumpType> holes;
    int lane = 0;
};

// With 10 holes `fewest` is 5, the draw is 0 to 24 and its root 0 to 4, so 5 to 9 groups result; a
// root of 4 comes from 9 of the 25 draws, a root of 0 from one.
std::vector<Group> RandomGroups(const ZoneParam& zone, int lane) {
    const int fewest = (HoleCount(zone.ShortJump) + HoleCount(zone.MediumJump) + HoleCount(zone.LongJump) +
                        HoleCount(zone.ImposibleJump)) /
                       2;
    // The root favours many groups, with few holes in each.
    const int count = fewest + static_cast<int>(std::sqrt(static_cast<float>(Between(0, fewest * fewest - 1))));
    if (count == 0) return {};

    std::vector<Group> groups(count);
    const std::vector<JumpType> holes = ZoneSpawnHelper::RandomZoneJump(zone);
    // There are more holes than groups, so each group first gets one, in the list's order; the
    // rest land anywhere.
    for (int i = 0; i < Length(holes); ++i) groups[i < count ? i : Between(0, count - 1)].holes.push_back(holes[i]);

    // Marks the first `SwitchLane` groups after group 0, then scatters the marks. Group 0 stays
    // unmarked, as it must begin on the caller's lane. With 4 groups and 2 switches the marks may
    // become no, yes, no, yes, which makes lanes 0, 1, 1, 0 from a start on lane 0.
    std::vector<bool> changesLane(count);
    for (int i = 1; i < count; ++i) changesLane[i] = i <= zone.SwitchLane;
    ShuffleAllButFirst(changesLane);
    for (int i = 0; i < count; ++i) {
        if (changesLane[i]) lane = 1 - lane;
        groups[i].lane = lane;
    }
    return groups;
}

int ShortWidth(int maxJump) {
    return (maxJump + 1) / 2;
}

// For a `maxJump` of 7 the widths are 4, 5, 7 and 9 columns; the last is more than the horde can
// jump.
int HoleWidth(JumpType hole, int maxJump) {
    switch (hole) {
        case JumpType::SHORT_JUMP: return ShortWidth(maxJump);
        case JumpType::MEDIUM_JUMP: return (maxJump + ShortWidth(maxJump)) / 2;
        case JumpType::LONG_JUMP: return maxJump;
        default: return maxJump + 2;
    }
}

// A negative number of columns adds nothing, which matters when `maxJump` is below `CLIMB_COST`.
void Append(Heights& heights, int columns, int height) {
    heights.insert(heights.end(), std::max(columns, 0), height);
}

void AppendGroup(Heights& heights, const Group& group, bool beforeClimb, int maxJump) {
    Append(heights, 2 * Between(FEWEST_COLUMN_PAIRS, MOST_COLUMN_PAIRS), group.lane);
    for (int i = 0; i < Length(group.holes); ++i) {
        const int width = HoleWidth(group.holes[i], maxJump);
        // Before a climb the limit holds for each hole of the group, even an impossible one: a
        // `maxJump` of 7 leaves 4 columns at most.
        Append(heights, beforeClimb ? std::min(width, maxJump - CLIMB_COST) : width, LevelConfig::HOLE);
        // Ground to land on, 4 to 6 columns for a `maxJump` of 7. The last hole gets none, as the
        // next group or the level's end brings it.
        if (i + 1 < Length(group.holes)) {
            Append(heights, Between(ShortWidth(maxJump), ShortWidth(maxJump) + 2), group.lane);
        }
    }
}

std::string Sketch(const Heights& heights) {
    std::string sketch;
    for (const int height : heights) sketch += height == LevelConfig::HOLE ? '.' : '_';
    return sketch;
}

PlacementObjectInfo Unplaced(ObjectType type, engine::Vec2 size, int count) {
    return {.ObjectType = type, .SizeX = size.x, .SizeY = size.y, .Count = count};
}

PlacementObjectInfo RandomCrowd(ObjectType type, int fewest, int most) {
    constexpr int MEMBERS_PER_COLUMN = 3;
    const int members = std::min(Between(fewest, most), GameDefines::MAX_ZOMBIES);
    // By whole-number division, 5 members take 3 columns and so do 7, while 8 take 4.
    return Unplaced(type, {(members + 1) / MEMBERS_PER_COLUMN + 1, 1}, members);
}

PlacementObjectInfo RandomVehicle(const TunnelParam& row) {
    const int type =
        std::clamp(Between(row.MinVehicleSize, row.MaxVehicleSize), 0, static_cast<int>(VehicleType::AIR_PLANE));
    return Unplaced(ObjectType::Vehicle, GameDefines::VEHICLE_ZONES[type], type);
}

// The order decides what is dropped at the limit: 20 coin groups and 15 human groups leave the
// bonus and 11 human groups, and no vehicles. The limit also keeps the objects' numbers clear of
// `COVERED`.
std::vector<PlacementObjectInfo> ListObjects(const TunnelParam& row) {
    std::vector<PlacementObjectInfo> objects;
    const auto add = [&](int count, const auto& make) {
        for (int i = 0; i < count && Length(objects) < ZoneSpawnHelper::MAX_OBJECTS; ++i) objects.push_back(make());
    };
    add(row.CoinGroup, [] { return Unplaced(ObjectType::Diamond, COIN_GROUP_SIZE, 1); });
    add(1, [] { return Unplaced(ObjectType::Bonus, BONUS_SIZE, BONUS_KEEP_CHANCE); });
    add(row.NumHumanGroup, [&] { return RandomCrowd(ObjectType::Human, row.MinSizeHuman, row.MaxSizeHuman); });
    add(row.NumVehicles, [&] { return RandomVehicle(row); });
    add(row.NumBombGroup, [&] { return RandomCrowd(ObjectType::Bomb, row.MinBombSize, row.MaxBombSize); });
    add(row.MaxCarRace, [] { return Unplaced(ObjectType::CarRace, {RACE_LENGTH, 1}, RACE_LENGTH); });
    add(row.MaxPlaneRace, [] { return Unplaced(ObjectType::PlaneRace, {RACE_LENGTH, 1}, RACE_LENGTH); });
    return objects;
}

// At least one column remains to the right, so the height at `x + width` may be read once this
// holds.
bool Fits(int x, int width, const Heights& heights) {
    return x >= MARGIN && x + width < Length(heights);
}

/// It fits, on ground of its lane, where nothing else is.
bool CanStand(int x, int y, int width, int height, const Heights& heights, const Grid& grid) {
    return Fits(x, width, heights) && ZoneSpawnHelper::IsInGround(x, y, width, heights) &&
           !ZoneSpawnHelper::IsOverlapOther(x, y, width, height, grid);
}

// The object's columns with the margin around them, cut to the level: width 3 at column 10 gives
// columns 8 to 14. `width` is computed from `left`, so `left` must stay declared before it.
struct Neighbourhood {
    int left;
    int width;

    Neighbourhood(int x, int objectWidth, const Heights& heights, int firstColumn = MARGIN)
        : left(std::max(firstColumn, x - MARGIN)),
          width(std::min(Length(heights) - 1, x + objectWidth + MARGIN) - left) {}

    bool IsLevel(int y, const Heights& heights) const { return ZoneSpawnHelper::IsInGround(left, y, width, heights); }
    // Callers have checked that the object's own cells are free, so a hit here is a neighbour.
    bool IsCrowded(int y, int height, const Grid& grid) const {
        return ZoneSpawnHelper::IsOverlapOther(left, y, width, height, grid);
    }
};

using Score = int (*)(int, int, int, int, const Heights&, const Grid&);

// For a type without a score function this is null, and `PlaceObject` then leaves the object out.
Score ScoreFor(ObjectType type) {
    switch (type) {
        case ObjectType::Vehicle: return ZoneSpawnHelper::GetVehicleScore;
        case ObjectType::Human: return ZoneSpawnHelper::GetHumanScore;
        case ObjectType::Bomb: return ZoneSpawnHelper::GetBombScore;
        case ObjectType::Diamond: return ZoneSpawnHelper::GetGoldScore;
        case ObjectType::CarRace: return ZoneSpawnHelper::GetCarRaceScore;
        case ObjectType::PlaneRace: return ZoneSpawnHelper::GetPlaneRaceScore;
        case ObjectType::Bonus: return ZoneSpawnHelper::GetBonusScore;
        default: return nullptr;
    }
}

}  // namespace

Heights ZoneSpawnHelper::RandomZoneMap(const ZoneParam& zoneParam, int lastLine, int maxJump) {
    const std::vector<Group> groups = RandomGroups(zoneParam, lastLine);
    Heights heights;
    for (int i = 0; i < Length(groups); ++i) {
        const bool beforeClimb = i + 1 < Length(groups) && groups[i + 1].lane > groups[i].lane;
        AppendGroup(heights, groups[i], beforeClimb, maxJump);
    }
    // The level ends at height 0 whatever the last lane was, so the last group never faces a
    // climb.
    Append(heights, FINAL_COLUMNS, 0);
    LoggerUtils::Log(Sketch(heights));
    return heights;
}

std::vector<JumpType> ZoneSpawnHelper::RandomZoneJump(const ZoneParam& zoneParam) {
    std::vector<JumpType> holes;
    const auto add = [&](int count, JumpType hole) { holes.insert(holes.end(), HoleCount(count), hole); };
    add(zoneParam.ShortJump, JumpType::SHORT_JUMP);
    add(zoneParam.MediumJump, JumpType::MEDIUM_JUMP);
    add(zoneParam.LongJump, JumpType::LONG_JUMP);
    add(zoneParam.ImposibleJump, JumpType::IMPOSIBLE_JUMP);

    const int count = Length(holes);
    const int reach = count / 3;
    // Swapping within a third of the list blurs the order from short to wide without losing it.
    // With 9 holes the reach is 3, so the hole at index 4 trades with one from 1 to 6.
    for (int i = 0; i < count; ++i) {
        std::swap(holes[i], holes[Between(std::max(0, i - reach), std::min(count, i + reach) - 1)]);
    }
    return holes;
}

std::vector<PlacementObjectInfo> ZoneSpawnHelper::RandomObjects(const Heights& heightMaps, int tunnelIdx) {
    const std::vector<PlacementObjectInfo> objects = ListObjects(DataConfigMrg::Instance()->GetTunnelParam(tunnelIdx));
    std::vector<int> order(objects.size());
    std::iota(order.begin(), order.end(), 0);
    // Object 0 keeps its turn at the front, while the grid is empty: a coin group if the row asks
    // for one, else the bonus.
    ShuffleAllButFirst(order);

    Grid grid;
    grid.fill(std::vector(heightMaps.size(), FREE));
    for (const int no : order) {
        const PlacementObjectInfo& object = objects[no];
        PlaceObject(no, object.ObjectType, heightMaps, static_cast<int>(std::ceil(object.SizeX)),
                    static_cast<int>(std::ceil(object.SizeY)), grid);
    }

    std::vector<PlacementObjectInfo> placed;
    // Objects that found no room have no number in the grid, so they drop out here.
    for (int y = 0; y < LANES; ++y) {
        for (int x = 0; x < Length(heightMaps); ++x) {
            if (grid[y][x] == FREE || grid[y][x] == COVERED) continue;
            PlacementObjectInfo& object = placed.emplace_back(objects[grid[y][x]]);
            object.MapX = x;
            object.MapY = y;
        }
    }
    return placed;
}

void ZoneSpawnHelper::PlaceObject(int no, ObjectType objType, const Heights& heightMaps, int sizeW, int sizeH,
                                  Grid& objMatt) {
    const Score score = ScoreFor(objType);
    // A width below one would cover no column and still write its number into a cell.
    if (!score || sizeW < 1) return;

    const int columns = Length(heightMaps);
    std::vector<int> scores;
    for (int y = 0; y < LANES; ++y) {
        for (int x = 0; x < columns; ++x) scores.push_back(score(x, y, sizeW, sizeH, heightMaps, objMatt));
    }
    const int sum = std::reduce(scores.begin(), scores.end());
    if (sum == 0) return;

    // The draw is used up along the scores: with 0, 100 and 200 a draw of 150 becomes 150, 50 and
    // -150, so the third cell is taken. Cells of score 0 need their own test, or a draw of 0 would
    // stop at one.
    int draw = Between(0, sum - 1);
    for (int cell = 0; cell < Length(scores); ++cell) {
        draw -= scores[cell];
        if (scores[cell] == 0 || draw > 0) continue;
        const int x = cell % columns;
        // Covering both lanes keeps two objects from sharing a column. The number must follow the
        // fill, which would overwrite it. A cell with a score has passed `Fits`, so the fill stays
        // inside the row.
        for (std::vector<int>& row : objMatt) std::fill_n(row.begin() + x, sizeW, COVERED);
        objMatt[cell / columns][x] = no;
        return;
    }
}

// The margin must be ground of the same lane too, which keeps vehicles away from holes and lane
// changes. Columns before 4 are left out of that look.
int ZoneSpawnHelper::GetVehicleScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps,
                                     const Grid& objMatt) {
    const Neighbourhood around(x, sizeW, heightMaps, 2 * MARGIN);
    if (!CanStand(x, y, sizeW, sizeH, heightMaps, objMatt) || !around.IsLevel(y, heightMaps)) return 0;
    return around.IsCrowded(y, sizeH, objMatt) ? CROWDED_SCORE : PLAIN_SCORE;
}

// A hole or lane change within the margin doubles the score, but crowding is tested first and
// gives 50 even there.
int ZoneSpawnHelper::GetHumanScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt) {
    if (!CanStand(x, y, sizeW, sizeH, heightMaps, objMatt)) return 0;
    const Neighbourhood around(x, sizeW, heightMaps);
    if (around.IsCrowded(y, sizeH, objMatt)) return CROWDED_SCORE;
    return around.IsLevel(y, heightMaps) ? PLAIN_SCORE : FAVOURED_SCORE;
}

int ZoneSpawnHelper::GetBombScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt) {
    if (!CanStand(x, y, sizeW, sizeH, heightMaps, objMatt)) return 0;
    return Neighbourhood(x, sizeW, heightMaps).IsCrowded(y, sizeH, objMatt) ? CROWDED_SCORE : PLAIN_SCORE;
}

// The first column and the one behind the last must be ground of this lane; between them may be a
// hole. Heights 0, hole, hole, 0 score 200 for width 3 on lane 0, flat ground 100. `Fits` must
// come first, as it keeps `x + sizeW` inside the list.
int ZoneSpawnHelper::GetGoldScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt) {
    if (!Fits(x, sizeW, heightMaps) || heightMaps[x] != y || heightMaps[x + sizeW] != y ||
        IsOverlapOther(x, y, sizeW, sizeH, objMatt)) {
        return 0;
    }
    return IsInGround(x, y, sizeW, heightMaps) ? PLAIN_SCORE : FAVOURED_SCORE;
}

int ZoneSpawnHelper::GetCarRaceScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps,
                                     const Grid& objMatt) {
    return CanStand(x, y, sizeW, sizeH, heightMaps, objMatt) ? PLAIN_SCORE : 0;
}

// Needs no ground, so holes do not matter. On lane 0 a single column of height 1 in the span rules
// the place out; on lane 1 no height does.
int ZoneSpawnHelper::GetPlaneRaceScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps,
                                       const Grid& objMatt) {
    if (!Fits(x, sizeW, heightMaps)) return 0;
    const auto first = heightMaps.begin() + x;
    if (y == 0 && std::count(first, first + sizeW, 1) > 0) return 0;
    const bool taken = IsOverlapOther(x, 1, sizeW, sizeH, objMatt) || IsOverlapOther(x, 0, sizeW, sizeH, objMatt);
    return taken ? 0 : PLAIN_SCORE;
}

int ZoneSpawnHelper::GetBonusScore(int x, int y, int sizeW, int sizeH, const Heights& heightMaps, const Grid& objMatt) {
    return GetPlaneRaceScore(x, y, sizeW, sizeH, heightMaps, objMatt);
}

bool ZoneSpawnHelper::IsInGround(int x, int y, int sizeW, const Heights& heightMaps) {
    for (int column = std::max(x, 0); column < std::min(x + sizeW, Length(heightMaps)); ++column) {
        if (heightMaps[column] != y) return false;
    }
    return true;
}

// `COVERED` counts as taken, like a number. Rows past the last lane are cut off, so a height of 2
// on lane 1 looks at that lane alone.
bool ZoneSpawnHelper::IsOverlapOther(int x, int y, int sizeW, int sizeY, const Grid& objMatt) {
    for (int row = std::max(y, 0); row < std::min(y + sizeY, LANES); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + sizeW, Length(objMatt[row])); ++column) {
            if (objMatt[row][column] != FREE) return true;
        }
    }
    return false;
}
