#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

/// A named piece of a texture. The baked ones are valid as long as the app.
struct Picture {
    std::string name{};
    const Texture* texture = nullptr;
    /// Shares of the texture, from its top left; `min` is the picture's bottom left corner.
    Rect uv{{0, 1}, {1, 0}};
    /// In canvas units, as is the border.
    Vec2 size{0};
    Vec2 pivot{0.5F};
    Margins border{};

    /// Throws when there is none of that name.
    static const Picture& Get(std::string_view name);
    static const Picture* Find(std::string_view name);
    /// All in and below the folder, or all parts of the drawing, sorted by name.
    static std::vector<const Picture*> InFolder(std::string_view folder);
    /// All of a texture, a unit to a pixel.
    static Picture Of(const Texture& whole);

    /// Where it lies when its pivot is at the origin.
    Rect Bounds() const { return {-size * pivot, size * (1.0F - pivot)}; }
    bool IsSliced() const { return border != Margins{}; }
};

}  // namespace engine
