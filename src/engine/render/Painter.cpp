/*
 * Turns pictures and rectangles into four tinted vertices in pixels and hands them to the draw
 * list. The overloads for a picture and for an area work out corners and end in the last one,
 * where the transform, the painter's alpha and the clip come in.
 */
#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

// Positions and uvs are paired by index, so both must come in this one order.
std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

std::uint8_t ToByte(float channel) {
    // The cast truncates: 1 gives 255, where a factor of 256 would overflow, and 0.5 gives 127.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.99F);
}

}  // namespace

void Painter::Draw(const Picture& picture, const Color& color, const Affine& place) const {
    auto corners = Corners(picture.Bounds());
    for (Vec2& corner : corners) corner = place * corner;
    Draw(picture.texture, Corners(picture.uv), corners, color);
}

void Painter::Draw(const Texture* texture, const Rect& uv, const Rect& area, const Color& color) const {
    if (area.Width() > 0 && area.Height() > 0) Draw(texture, Corners(uv), Corners(area), color);
}

void Painter::Draw(const Texture* texture, const std::array<Vec2, 4>& uv, const std::array<Vec2, 4>& corners,
                   const Color& color) const {
    const Pixel tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * m_alpha)};
    if (tint.a == 0) return;
    const auto vertex = [&](int i) { return Vertex{m_toPixels * corners[i], tint, uv[i]}; };
    m_list->Add(texture, m_clip, {vertex(0), vertex(1), vertex(2), vertex(3)});
}

}  // namespace engine
