#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 0;
};

/// Pixels that can be drawn from: a PNG file that is read when first drawn, or a sheet that the program paints on.
class Texture {
public:
    Texture(std::filesystem::path file, int width, int height);
    /// Transparent all over.
    Texture(int width, int height);

    /// From the bytes of a PNG or JPEG file; null when they are neither, or too large to be a picture for a screen.
    static std::unique_ptr<Texture> Decode(std::string_view bytes);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// Only for painted textures. Rows count from the top.
    std::span<const Pixel> Row(int y) const;
    std::span<Pixel> EditRow(int y);
    /// How opaque the pixel is at those shares of the width and the height, from the top left, from 0 to 1. Drawing
    /// needs none of this: a texture from a file reads the file on the first call and keeps a byte a pixel. What a
    /// camera draws into reads as transparent, for those pixels stay with the renderer.
    float AlphaAt(Vec2 share) const;

private:
    friend class Window;

    std::filesystem::path m_file;
    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
    mutable std::vector<std::uint8_t> m_fileAlpha;

    // The window's copy, and the rows that have changed since it was made.
    mutable std::shared_ptr<void> m_uploaded;
    mutable int m_firstChangedRow = 0;
    mutable int m_endChangedRow = 0;
};

}  // namespace engine
