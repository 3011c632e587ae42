#pragma once

namespace bake {

/// The longest side of an atlas page, in pixels.
/// Large enough for each atlas to be one page: a rig whose parts lie on two costs a draw call at every change.
constexpr int kPageSide = 4096;
/// The pixels around every picture of a page that repeat its edge.
constexpr int kMargin = 2;

/// A place in a drawing, in units from its top left.
struct Point {
    double x = 0;
    double y = 0;
};

/// A frame in a drawing, in units from its top left.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Point Middle() const { return {x + width / 2, y + height / 2}; }
};

/// The size of a bitmap, in pixels.
struct Size {
    int width = 0;
    int height = 0;

    int Area() const { return width * height; }
};

/// A frame in a bitmap, in pixels from its top left.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

}  // namespace bake
