#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

/// Time stamps, a little plane geometry and a folder check.
namespace Grimsurge::Utils {

/// The date that lies `unixTime` milliseconds after the start of 1970.
engine::DateTime FromUnixTimeMS(std::int64_t unixTime);
/// The milliseconds from the start of 1970 to `date` as it reads, whatever its zone; halves round to even.
std::int64_t ToUnixTimeMS(engine::DateTime date);

/// The point of the segment from `start` to `end` that is nearest to `point`.
engine::Vec2 GetClosestPoint(engine::Vec2 start, engine::Vec2 end, engine::Vec2 point);
float FindDistanceToSegment(engine::Vec2 start, engine::Vec2 end, engine::Vec2 point);

/// The polyline `dist` to the left of `path`, point for point. A path of fewer than two points comes back as it is.
std::vector<engine::Vec2> GenerateParallePathWithFar(const std::vector<engine::Vec2>& path, float dist);

/// Creates the folder and its parents where they are missing. Throws when it cannot.
void CheckPath(const std::filesystem::path& path);

}  // namespace Grimsurge::Utils
