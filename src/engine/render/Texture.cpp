#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Sdl.h"

namespace engine {

Texture::Texture(std::filesystem::path file, int width, int height)
    : m_file(std::move(file)), m_width(width), m_height(height) {}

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
    m_firstChangedRow = std::min(m_firstChangedRow, y);
    m_endChangedRow = std::max(m_endChangedRow, y + 1);
    return std::span(m_pixels).subspan(static_cast<size_t>(y) * m_width, m_width);
}

}  // namespace engine
