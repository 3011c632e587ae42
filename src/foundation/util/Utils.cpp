/*
 * Converts time stamps, finds the nearest point of a segment and shifts a path sideways by
 * offsetting its segments and joining them where their lines cross.
 */
#include "foundation/util/Utils.h"

#include <algorithm>
#include <chrono>

#include "foundation/util/Line2.h"

using engine::Vec2;

namespace Grimsurge::Utils {
namespace {

using Milliseconds = std::chrono::milliseconds;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, engine::TimeSpan::TICKS_PER_SECOND>>;

constexpr float SAME_POINT_DISTANCE_SQUARED = 1e-10f;

Line2 OffsetSegment(Vec2 from, Vec2 to, float dist) {
    // Normalizing a zero vector would give NaN, so a segment without length is not shifted.
    const Vec2 along = from == to ? Vec2{} : glm::normalize(to - from);
    const Vec2 shift = Vec2(-along.y, along.x) * dist;
    return {from + shift, to + shift};
}

Vec2 Joint(const Line2& before, const Line2& after) {
    // Where the path turns straight back the lines never cross, and the joint stays at the first segment's end.
    Vec2 joint = before.end;
    const Vec2 gap = after.start - before.end;
    // Where the path runs straight on, the ends coincide and the parallel lines have no crossing.
    // The returned answer is ignored because the crossing is wanted also where it lies beyond the
    // segments, as on the outside of a corner.
    if (glm::dot(gap, gap) >= SAME_POINT_DISTANCE_SQUARED) before.IntersectWith(after, joint);
    return joint;
}

}  // namespace

engine::DateTime FromUnixTimeMS(std::int64_t unixTime) {
    // Dividing two durations gives a plain count: 1 ms holds 10000 ticks of 100 ns.
    return engine::DateTime::UnixEpoch() + engine::TimeSpan{Milliseconds(unixTime) / Ticks(1)};
}

std::int64_t ToUnixTimeMS(engine::DateTime date) {
    return std::chrono::round<Milliseconds>(Ticks((date - engine::DateTime::UnixEpoch()).ticks)).count();
}

Vec2 GetClosestPoint(Vec2 start, Vec2 end, Vec2 point) {
    if (start == end) return start;
    const Vec2 along = end - start;
    const float share = glm::dot(point - start, along) / glm::dot(along, along);
    return share > 1 ? end : start + std::max(share, 0.0f) * along;
}

float FindDistanceToSegment(Vec2 start, Vec2 end, Vec2 point) {
    return glm::distance(point, GetClosestPoint(start, end, point));
}

std::vector<Vec2> GenerateParallePathWithFar(const std::vector<Vec2>& path, float dist) {
    if (path.size() < 2) return path;
    Line2 segment = OffsetSegment(path[0], path[1], dist);
    std::vector<Vec2> parallel{segment.start};
    // The path (0,0), (10,0), (10,10) at distance 1 gives the segments (0,1)-(10,1) and
    // (9,0)-(9,10), whose lines cross at (9,1). The result is (0,1), (9,1), (9,10).
    for (size_t i = 2; i < path.size(); ++i) {
        const Line2 next = OffsetSegment(path[i - 1], path[i], dist);
        parallel.push_back(Joint(segment, next));
        segment = next;
    }
    parallel.push_back(segment.end);
    return parallel;
}

void CheckPath(const std::filesystem::path& path) {
    std::filesystem::create_directories(path);
}

}  // namespace Grimsurge::Utils
