/*
 * Finds where two segments cross: it intersects the endless lines through them, then checks the
 * point against both segments' bounds.
 */
#include "foundation/util/Line2.h"

#include <algorithm>

using engine::Vec2;

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool Between(float value, float a, float b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

bool InBounds(const Line2& line, Vec2 point) {
    return Between(point.x, line.start.x, line.end.x) && Between(point.y, line.start.y, line.end.y);
}

}  // namespace

bool Line2::IntersectWith(const Line2& other, Vec2& cutpoint) const {
    const Vec2 mine = start - end;
    const Vec2 theirs = other.start - other.end;
    const float determinant = Cross(mine, theirs);
    // Parallel lines, and segments without length, end here with cutpoint untouched.
    if (determinant == 0) return false;
    cutpoint = (Cross(start, end) * theirs - mine * Cross(other.start, other.end)) / determinant;
    // When this fails, cutpoint still holds the crossing of the extended lines.
    return InBounds(*this, cutpoint) && InBounds(other, cutpoint);
}
