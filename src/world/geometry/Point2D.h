#pragma once

#include <cstdlib>

/// A cell of a grid.
struct Point2D {
    int x = 0;
    int y = 0;

    void Set(int p_x, int p_y) { *this = {p_x, p_y}; }
    bool Equals(const Point2D& obj) const { return *this == obj; }
    bool operator==(const Point2D&) const = default;

    int GetLengthSqr() const { return x * x + y * y; }
    int GetLengthSqr(const Point2D& other) const { return Point2D{x - other.x, y - other.y}.GetLengthSqr(); }
    /// The steps to `other` along rows and columns.
    int GetHeuristic(const Point2D& other) const { return std::abs(x - other.x) + std::abs(y - other.y); }
};
