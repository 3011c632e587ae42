#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "bake/pictures/Geometry.h"

namespace bake {

/// A colour with straight alpha.
struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A grid of pixels, transparent to begin with.
class Bitmap {
public:
    explicit Bitmap(Size size = {}) : size(size), pixels(size.Area()) {}

    int Width() const { return size.width; }
    int Height() const { return size.height; }
    Pixel& At(int x, int y) { return pixels[y * size.width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.width + x]; }

    /// The smallest frame around all that is not transparent; it has no width if there is nothing.
    Rect InkBounds() const;
    /// A copy of `frame`, which is transparent where it reaches outside.
    Bitmap Cropped(Rect frame) const;
    /// Gives each transparent pixel the colour of the nearest ink, so that smooth scaling mixes in no dark fringe.
    void Bleed();
    /// Copies `picture` into the middle of `cell` and repeats its edge into the margin.
    void Paste(const Bitmap& picture, Rect cell);
    void SavePng(const std::filesystem::path& file) const;

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.width && y < size.height; }

    Size size;
    std::vector<Pixel> pixels;
};

}  // namespace bake
