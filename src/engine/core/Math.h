#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <utility>

namespace engine {

/// A point or a direction: x to the right, y up.
using Vec2 = glm::vec2;

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// Not clamped; exactly `to` at a share of 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return from * (1 - share) + to * share;
}

/// Approaches `target` by at most `maxStep` and never passes it.
constexpr float MoveTowards(float value, float target, float maxStep) {
    return value < target ? std::min(value + maxStep, target) : std::max(value - maxStep, target);
}

/// Wraps into [0, length), negative values too.
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }
    static Rect Everywhere() { return {Vec2{-1e9F}, Vec2{1e9F}}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0F; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    /// The point at these shares of the width and the height, counted from `min`.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    Rect Union(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Margins&) const = default;
};

/// Maps points from one space into another: scale, then rotation, then translation.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const Vec2 turn{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }

    /// A map that flattens its space has no inverse; it answers one that sends every point to zero.
    Affine Inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        return Rect::Around(*this * rect.Center(), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
    }
};

}  // namespace engine
