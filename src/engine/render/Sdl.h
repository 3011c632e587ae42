#pragma once

// What the engine's sources share of SDL. No header includes this one.

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <span>

#include "engine/render/Texture.h"

namespace engine {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Takes over a surface, which may be null, and answers it in the layout of `Pixel`.
inline Surface ToRgba(SDL_Surface* loaded) {
    Surface surface(loaded);
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
}

inline std::span<const Pixel> SurfaceRow(const SDL_Surface& surface, int y) {
    const char* row = static_cast<const char*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    return {reinterpret_cast<const Pixel*>(row), static_cast<size_t>(surface.w)};
}

}  // namespace engine
