/*
 * Draws a picture or a plain colour into its object's rectangle. `Area` says where the whole image
 * would lie and `FilledShare` how much of it shows, and `Draw` hands the result to the routine
 * that suits the fill and the mode. A clockwise fill is decided first, so it is neither sliced nor
 * tiled.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

void Image::Describe(TypeInfo& type) {
    Graphic::Describe(type);
    type.Field("picture", &Image::picture).Choice("mode", &Image::mode, {"stretch", "fit", "tile"});
    type.Choice("fill", &Image::fill, {"none", "fromLeft", "fromBottom", "clockwise"});
    type.Field("fillAmount", &Image::fillAmount);
}

void Image::SetNativeSize() {
    if (picture) Owner().size = picture->size;
}

Rect Image::Area() const {
    const Rect rect = Owner().LocalRect();
    if (!picture) return rect;
    // Lays the picture around the pivot: one of 100 by 50 with its pivot in the middle reaches
    // from (-50, -25) to (50, 25).
    if (rect.Size() == Vec2{0}) return {-picture->size * Owner().pivot, picture->size * (1.0F - Owner().pivot)};
    if (mode != Mode::Fit) return rect;
    // How many times the picture fits each way. In 200 by 100 a picture of 50 by 50 gives 4 and 2,
    // and the smaller one makes it 100 by 100.
    const Vec2 room = rect.Size() / picture->size;
    return Rect::Around(rect.Center(), picture->size * std::min(room.x, room.y));
}

Vec2 Image::FilledShare() const {
    return {fill == Fill::FromLeft ? Clamp01(fillAmount) : 1, fill == Fill::FromBottom ? Clamp01(fillAmount) : 1};
}

void Image::Draw(const Painter& painter) {
    const Rect area = Area();
    const Rect filled{area.min, area.At(FilledShare())};
    if (fill == Fill::Clockwise) {
        DrawSector(painter, area);
    } else if (!picture) {
        painter.Draw(nullptr, {}, filled, color);
    } else if (mode == Mode::Tile) {
        DrawTiled(painter, filled);
    } else if (mode == Mode::Stretch && picture->IsSliced()) {
        DrawSliced(painter, filled);
    } else {
        // The picture is cut by the same share as the rectangle, so a fill uncovers it without
        // squeezing it.
        painter.Draw(picture->texture, {picture->uv.min, picture->uv.At(FilledShare())}, filled, color);
    }
}

void Image::DrawSliced(const Painter& painter, const Rect& area) const {
    const Vec2 low{picture->border.left, picture->border.bottom};
    const Vec2 high{picture->border.right, picture->border.top};
    // Borders that do not fit shrink.
    const Vec2 shrink = glm::min(area.Size() / glm::max(low + high, 1.0F), 1.0F);
    const std::array lines{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const Rect& uv = picture->uv;
    // The same four lines within the picture. They ignore `shrink`, so a border is always shown
    // whole.
    const std::array cuts{uv.min, uv.At(low / picture->size), uv.At(1.0F - high / picture->size), uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Draw(picture->texture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                         {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, color);
        }
    }
}

void Image::DrawTiled(const Painter& painter, const Rect& area) const {
    const Vec2 size = picture->size;
    // Rounded up, so a width of 250 takes three tiles of 100, the last of them cut.
    const glm::ivec2 count(glm::ceil(area.Size() / size));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 topLeft = Vec2{area.min.x, area.max.y} + size * Vec2{column, -row};
            const Rect tile{topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}};
            const Rect shown = tile.Intersection(area);
            // Only the part of the picture that matches the visible part of the tile, so a cut
            // tile keeps its scale.
            const Rect uv{picture->uv.At((shown.min - tile.min) / size), picture->uv.At((shown.max - tile.min) / size)};
            painter.Draw(picture->texture, uv, shown, color);
        }
    }
}

void Image::DrawSector(const Painter& painter, const Rect& area) const {
    // Where a ray from the centre meets the edge, as shares of the rectangle. 0 degrees gives
    // (0.5, 1), the middle of the top, and 45 gives the corner (1, 1), because the longer side of
    // the ray is stretched to one half.
    const auto onRim = [](float degrees) {
        const Vec2 ray{std::sin(Radians(degrees)), std::cos(Radians(degrees))};
        return 0.5F + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const Rect uv = picture ? picture->uv : Rect{};
    const float end = 360 * Clamp01(fillAmount);
    // One piece for each quarter begun: a third ends at 120 degrees and takes two, and an amount
    // of 0 draws nothing.
    for (int quarter = 0; quarter < static_cast<int>(std::ceil(end / 90)); ++quarter) {
        const float from = 90 * static_cast<float>(quarter);
        const Vec2 a = onRim(from);
        // Halfway through a quarter lies a corner, which the piece needs as a point to follow the
        // edge. Past the end the points fall together: in the second piece of a third both are at
        // 120 degrees.
        const Vec2 b = onRim(std::min(from + 45, end));
        const Vec2 c = onRim(std::min(from + 90, end));
        painter.Draw(picture ? picture->texture : nullptr, std::array{uv.Center(), uv.At(a), uv.At(b), uv.At(c)},
                     std::array{area.Center(), area.At(a), area.At(b), area.At(c)}, color);
    }
}

}  // namespace engine
