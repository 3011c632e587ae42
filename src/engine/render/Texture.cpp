/*
 * Holds pixels in memory for painted textures, and only a path and a size for those from files.
 * Painting goes through EditRow, which widens the range of rows that the window has yet to send to
 * the renderer. AlphaAt answers from the painted pixels, or from a copy of the file's alpha that
 * it loads when first asked.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Error.h"
#include "engine/render/Sdl.h"

namespace engine {

Texture::Texture(std::filesystem::path file, int width, int height)
    : m_file(std::move(file)), m_width(width), m_height(height) {}

// The changed range starts out as all rows, so the first upload sends the whole sheet, also where
// nothing was painted.
Texture::Texture(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height), m_endChangedRow(height) {}

std::unique_ptr<Texture> Texture::Decode(std::string_view bytes) {
    constexpr int LARGEST_SIDE = 2048;
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return nullptr;
    const auto surface = ToRgba(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!surface || surface->w > LARGEST_SIDE || surface->h > LARGEST_SIDE) return nullptr;
    auto texture = std::make_unique<Texture>(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) std::ranges::copy(SurfaceRow(*surface, y), texture->EditRow(y).begin());
    return texture;
}

std::span<const Pixel> Texture::Row(int y) const {
    return std::span(m_pixels).subspan(static_cast<size_t>(y) * m_width, m_width);
}

std::span<Pixel> Texture::EditRow(int y) {
    // One range covers all edits: after rows 2 and 9, rows 2 to 9 count as changed.
    m_firstChangedRow = std::min(m_firstChangedRow, y);
    m_endChangedRow = std::max(m_endChangedRow, y + 1);
    return std::span(m_pixels).subspan(static_cast<size_t>(y) * m_width, m_width);
}

float Texture::AlphaAt(Vec2 share) const {
    if (m_width <= 0 || m_height <= 0) return 0;
    // A share of 1 would fall just outside: in a width of 4 it gives 4, which becomes 3.
    const int x = std::clamp(static_cast<int>(share.x * static_cast<float>(m_width)), 0, m_width - 1);
    const int y = std::clamp(static_cast<int>(share.y * static_cast<float>(m_height)), 0, m_height - 1);
    if (m_file.empty()) return static_cast<float>(Row(y)[x].a) / 255;
    if (m_fileAlpha.empty()) {
        const Surface page = ToRgba(IMG_Load(m_file.c_str()));
        // The size was given to the constructor, not read from the file, and the index below
        // relies on it.
        if (!page || page->w != m_width || page->h != m_height) throw Error("cannot read {}", m_file.string());
        m_fileAlpha.resize(static_cast<size_t>(m_width) * m_height);
        for (int row = 0; row < m_height; ++row) {
            std::ranges::transform(SurfaceRow(*page, row), m_fileAlpha.begin() + static_cast<ptrdiff_t>(row) * m_width,
                                   &Pixel::a);
        }
    }
    return static_cast<float>(m_fileAlpha[static_cast<size_t>(y) * m_width + x]) / 255;
}

}  // namespace engine
