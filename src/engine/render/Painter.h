#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class DrawList;
class Texture;
struct Picture;

/// What a visual draws with, in its object's own space.
class Painter {
public:
    Painter(DrawList& list, const Affine& toPixels, const Rect& clip, float alpha)
        : m_list(&list), m_toPixels(toPixels), m_clip(clip), m_alpha(alpha) {}

    /// At its own size, with its pivot at the origin of `place`.
    void Draw(const Picture& picture, const Color& color, const Affine& place = {}) const;
    /// Stretches a part of a texture over `area`. Without a texture it is a plain rectangle.
    void Draw(const Texture* texture, const Rect& uv, const Rect& area, const Color& color) const;
    /// Any convex quad; two corners may be the same.
    void Draw(const Texture* texture, const std::array<Vec2, 4>& uv, const std::array<Vec2, 4>& corners,
              const Color& color) const;

    float PixelsPerUnit() const { return glm::length(m_toPixels.y); }
    /// The nearest point that lies on the corner of a pixel.
    Vec2 Snap(Vec2 point) const { return m_toPixels.Inverse() * glm::round(m_toPixels * point); }

private:
    DrawList* m_list;
    Affine m_toPixels;
    Rect m_clip;
    float m_alpha;
};

}  // namespace engine
