#include "missions/scratch/ScratchCover.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr Vec2 NOT_RUBBED{999};
constexpr float SHORTEST_MOVE = 4;
/// A move up to this long clears one square; a longer one a square for about every `SHORTEST_MOVE` of its way.
constexpr float LONGEST_DAB = 5;
/// From a square's middle pixel to its edge.
constexpr int BRUSH_REACH = 15;

/// Slanting stripes in a darker rim.
Pixel FoilAt(int x, int y, const Texture& foil) {
    constexpr int RIM = 4;
    constexpr int STRIPE = 18;
    if (std::min({x, y, foil.Width() - 1 - x, foil.Height() - 1 - y}) < RIM) return {0x8b, 0x68, 0xe8, 255};
    return (x + y) / STRIPE % 2 == 0 ? Pixel{0xb9, 0x9c, 0xff, 255} : Pixel{0xd2, 0xc0, 0xff, 255};
}

}  // namespace

void ScratchCover::Renew() {
    const glm::ivec2 size = Owner().LocalRect().Size();
    m_texture = std::make_unique<Texture>(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const std::span<Pixel> row = m_texture->EditRow(y);
        for (int x = 0; x < size.x; ++x) row[x] = FoilAt(x, y, *m_texture);
    }
    m_picture = Picture::Of(*m_texture);
    Owner().Require<Image>().picture = &m_picture;
    m_lastPoint = NOT_RUBBED;
}

bool ScratchCover::RubTo(Vec2 point) {
    const Vec2 to = ToLocal(point);
    const float length = glm::distance(m_lastPoint, to);
    if (length < SHORTEST_MOVE) return false;

    const Vec2 direction = (to - m_lastPoint) / length;
    const Vec2 start = m_lastPoint + direction * (SHORTEST_MOVE / 2);
    const int gaps = length > LONGEST_DAB ? static_cast<int>(length / SHORTEST_MOVE) : 0;
    const float spacing = gaps > 0 ? (length - SHORTEST_MOVE) / static_cast<float>(gaps) : 0;
    for (int i = 0; i <= gaps; ++i) ClearSquare(start + direction * (spacing * static_cast<float>(i)));
    m_lastPoint = to;

    // The band is the middle third, counted from the bottom; a quarter of the foil is three quarters of it.
    const int height = m_texture->Height();
    return CountClear(height - 2 * height / 3, height - height / 3) > m_texture->Width() * height / 4;
}

void ScratchCover::ClearSquare(Vec2 middle) {
    const glm::ivec2 size{m_texture->Width(), m_texture->Height()};
    const glm::ivec2 pixel = middle + Vec2{size / 2};
    const glm::ivec2 low = glm::max(pixel - BRUSH_REACH, 0);
    const glm::ivec2 high = glm::min(pixel + BRUSH_REACH, size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        const std::span<Pixel> row = m_texture->EditRow(size.y - 1 - y);
        for (int x = low.x; x <= high.x; ++x) row[x].a = 0;
    }
}

int ScratchCover::CountClear(int firstRow, int endRow) const {
    int count = 0;
    for (int y = firstRow; y < endRow; ++y)
        count += static_cast<int>(std::ranges::count(m_texture->Row(y), 0, &Pixel::a));
    return count;
}
