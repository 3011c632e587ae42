#pragma once

#include "engine/core/Math.h"

/// A segment in the plane.
struct Line2 {
    engine::Vec2 start{};
    engine::Vec2 end{};

    /// Whether the two segments meet, their ends included. `cutpoint` gets the point where their infinite lines
    /// cross, also when the answer is false; parallel lines leave it unchanged.
    bool IntersectWith(const Line2& other, engine::Vec2& cutpoint) const;
};
