#pragma once

#include <vector>

#include "engine/core/Math.h"

/// A Catmull-Rom curve that is travelled at an even speed.
class SplinePath {
public:
    /// The curve passes through all of at least four `points` but the first and the last, which only steer it.
    explicit SplinePath(const std::vector<engine::Vec2>& points);

    /// The point at a share of the curve's length; the ends for shares outside 0 to 1.
    engine::Vec2 At(float share) const;

private:
    engine::Vec2 AtStep(float step) const;

    std::vector<engine::Vec2> m_points;
    std::vector<float> m_lengths;  ///< The length of the curve up to each step.
};
