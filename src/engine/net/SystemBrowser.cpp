/*
 * Passes a URL to SDL's opener and logs SDL's error upon failure.
 */
#include "engine/net/SystemBrowser.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Log.h"

void engine::OpenInSystemBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Problem(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}
