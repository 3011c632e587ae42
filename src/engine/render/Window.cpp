/*
 * Opens the window, and shows the stage in it through SDL's renderer. Draw first fills the
 * textures of cameras that have targets, then the main view. For each, DrawView has the stage
 * build the shared draw list, and Submit sends its batches one by one, with Upload making or
 * updating the textures they need. The changed rows of a texture and its renderer copy are kept in
 * the texture itself, so a page can be dropped and made again. Present must follow Draw before
 * anything shows.
 */
#include "engine/render/Window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sdl.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

void StartVideo(bool offscreen) {
    // Otherwise SDL catches SIGINT and SIGTERM and turns them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL reads the variable while video starts, so this has to come before.
    if (offscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself SDL falls back to a driver that shows nothing.
    const bool unseen = started && !SDL_getenv("SDL_VIDEODRIVER") &&
                        (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") ||
                         SDL_GetCurrentVideoDriver() == std::string_view("dummy"));
    if (!started || unseen) throw Error("there is no display to open a window on");
}

/// The leak check runs at exit, after SDL has unloaded the GL driver; what the driver's own variables still pointed to
/// would then read as leaked. So a build with the address sanitizer keeps every library that is loaded by now loaded.
void KeepLibrariesForTheLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t /*size*/, void* /*data*/) {
            // The main program is listed with an empty name and needs no pinning. RTLD_NOLOAD only
            // finds what is loaded already, and RTLD_NODELETE then keeps it from being unloaded.
            if (library->dlpi_name && *library->dlpi_name) {
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            // Anything but zero would end the walk over the libraries.
            return 0;
        },
        nullptr);
#endif
}

/// The screen's size, made smaller when the desktop is.
Vec2 FirstSize() {
    constexpr float SHARE_OF_DESKTOP = 0.94F;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
    // How many times the screen fits into the desktop, each way. With 0.8 across and 1.2 down the
    // window gets 0.8 of the screen's size; it never gets more than the full size.
    const Vec2 room = Vec2{desktop.w, desktop.h} * SHARE_OF_DESKTOP / Screen::Size();
    return Screen::Size() * std::min({1.0F, room.x, room.y});
}

bool RefreshesAt60(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // Displays of 59 or 61 Hz pass as well. A rate of 0, SDL's answer for an unknown one, does
    // not, and the window then goes without vsync.
    return std::abs(mode.refresh_rate - 60) <= 1;
}

SDL_Rect ToSdl(const Rect& rect) {
    // Rounds the edges and not the size, so that rectangles that share an edge still meet. From
    // 0.4 to 1.6 becomes 0 to 2, two pixels wide, where the width of 1.2 alone would round to 1.
    const glm::ivec2 min(glm::round(rect.min));
    const glm::ivec2 size = glm::ivec2(glm::round(rect.max)) - min;
    return {min.x, min.y, size.x, size.y};
}

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    const Color bytes = color * 255;
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(bytes.r), static_cast<Uint8>(bytes.g),
                           static_cast<Uint8>(bytes.b), 255);
}

}  // namespace

Window::Window(const std::string& title, bool offscreen) {
    StartVideo(offscreen);
    const glm::ivec2 size(offscreen ? Screen::Size() : FirstSize());
    // The deleter also runs for a null window, so video is shut down again when the window cannot
    // be made. The window stays hidden until its icon and smallest size are set.
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                   [](SDL_Window* window) {
                       SDL_DestroyWindow(window);
                       SDL_QuitSubSystem(SDL_INIT_VIDEO);
                   });
    if (!m_window) throw Error("cannot open a window: {}", SDL_GetError());
    const bool vsync = !offscreen && RefreshesAt60(m_window.get());
    SDL_Renderer* renderer = SDL_CreateRenderer(m_window.get(), -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) throw Error("cannot draw in the window: {}", SDL_GetError());
    m_renderer.reset(renderer, [window = m_window](SDL_Renderer* done) { SDL_DestroyRenderer(done); });
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    KeepLibrariesForTheLeakCheck();

    if (const Surface icon{IMG_Load((Resources::Folder() / "Atlas/icon.png").c_str())}) {
        SDL_SetWindowIcon(m_window.get(), icon.get());
    }
    SDL_SetWindowMinimumSize(m_window.get(), size.x / 3, size.y / 3);
    SDL_ShowWindow(m_window.get());

    // A page that is first needed in the middle of the action would cost several frames there.
    for (const auto& [preloaded, texture] : Shared<Atlas>().pages) {
        if (preloaded) Upload(*texture);
    }
}

Rect Window::Letterbox(Vec2 area) {
    const Vec2 room = area / Screen::Size();
    // The tighter direction decides the scale. A screen of 1600 by 900 in an area of 800 by 801
    // has room for 0.5 and 0.89, so it becomes 800 by 450, with its corner at (0, 175) after
    // rounding down from 175.5.
    const Vec2 size = glm::round(Screen::Size() * std::min(room.x, room.y));
    const Vec2 corner = glm::floor((area - size) / 2.0F);
    return {corner, corner + size};
}

Rect Window::Viewport() const {
    glm::ivec2 pixels{};
    SDL_GetRendererOutputSize(m_renderer.get(), &pixels.x, &pixels.y);
    return Letterbox(pixels);
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size{};
    // Events count in window units, which differ from pixels on high-density displays, so this
    // measures the window and not the renderer's output as Viewport does.
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    const Rect box = Letterbox(size);
    const Vec2 share = (Vec2{x, y} - box.min) / box.Size();
    // Events count y from the top and the screen from the bottom. Points in the bars come out
    // below zero or beyond the screen's size.
    return Vec2{share.x, 1 - share.y} * Screen::Size();
}

void Window::Draw() {
    // Targets come before the main view, which can then show what was drawn into them in the same
    // frame.
    for (const Camera* camera : Camera::WithTargets()) {
        if (!camera || !camera->IsRunning()) continue;
        SDL_SetRenderTarget(m_renderer.get(), Upload(*camera->Target()->texture, /*isDrawnInto=*/true));
        DrawView(camera, {Vec2{0}, camera->Target()->size});
        SDL_SetRenderTarget(m_renderer.get(), nullptr);
    }
    DrawView(Camera::Main(), Viewport());
}

void Window::DrawView(const Camera* camera, const Rect& viewport) {
    const Rect view = camera ? camera->View() : Screen::View();
    // Nothing is submitted until the font is content; while it answers true, the whole list is
    // built anew.
    do {
        Shared<Stage>().Paint(m_list, view, viewport.Size());
    } while (Font::MakeRoomForGlyphs());

    const auto isDrawn = [&](const Atlas::Page& page) {
        return std::ranges::count(m_list.Batches(), page.texture.get(), &DrawList::Batch::texture) > 0;
    };
    // While every page in use is uploaded, unused ones stay too; only the need for another page
    // drops them. Preloaded pages are kept in any case.
    const auto& pages = Shared<Atlas>().pages;
    // A page that has to be read makes those give way that are no longer drawn.
    if (std::ranges::any_of(pages, [&](const auto& page) { return !page.texture->m_uploaded && isDrawn(page); })) {
        for (const Atlas::Page& page : pages) {
            if (!page.preloaded && !isDrawn(page)) page.texture->m_uploaded.reset();
        }
    }

    SDL_Renderer* renderer = m_renderer.get();
    // Clearing ignores the viewport, so the bars around it also take the background colour, or
    // black without a camera.
    SDL_RenderSetClipRect(renderer, nullptr);
    SetDrawColor(renderer, camera ? camera->background : Color{0, 0, 0});
    SDL_RenderClear(renderer);
    const SDL_Rect area = ToSdl(viewport);
    SDL_RenderSetViewport(renderer, &area);
    const Picture* target = camera ? camera->Target() : nullptr;
    for (const auto& batch : m_list.Batches()) {
        // A texture cannot be read while it is being drawn into, so batches that show the camera's
        // own target are left out.
        if (!target || batch.texture != target->texture) Submit(batch);
    }
}

void Window::Submit(const DrawList::Batch& batch) {
    const int vertexCount = static_cast<int>(batch.vertices.size());
    const int indexCount = vertexCount / 4 * 6;
    // Each four vertices are a quad of two triangles, and the pattern is the same for every batch,
    // so the indices only ever grow. With 12 there for two quads and a batch of 16 vertices, this
    // starts at vertex 8 and adds two more quads.
    for (int first = static_cast<int>(m_indices.size()) / 6 * 4; first < vertexCount; first += 4) {
        m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
    // SDL counts the clip from the viewport's corner, as the stage does for its pixels.
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(m_renderer.get(), &clip);
    // The vertices are handed over as they lie in memory, so both types must agree in layout.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    SDL_RenderGeometry(m_renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       vertexCount, m_indices.data(), indexCount);
}

// Returns the renderer's copy, made on the first call and after a drop. The flag matters only when
// the copy is made, since SDL fixes a texture's access then.
SDL_Texture* Window::Upload(const Texture& texture, bool isDrawnInto) {
    auto* uploaded = static_cast<SDL_Texture*>(texture.m_uploaded.get());
    if (!uploaded) {
        uploaded = SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                     isDrawnInto ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                     texture.Height());
        if (!uploaded) throw Error("cannot make a texture: {}", SDL_GetError());
        // Holding the renderer here lets a texture outlive the window object and still be
        // destroyed before its renderer.
        texture.m_uploaded.reset(uploaded, [renderer = m_renderer](SDL_Texture* done) { SDL_DestroyTexture(done); });
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
        if (!texture.m_file.empty()) {
            const Surface page = ToRgba(IMG_Load(texture.m_file.c_str()));
            if (!page || page->w != texture.Width() || page->h != texture.Height()) {
                throw Error("cannot read {}", texture.m_file.string());
            }
            SDL_UpdateTexture(uploaded, nullptr, page->pixels, page->pitch);
        }
    }
    // Takes the changed range and leaves an empty one, from Height to 0, which the next EditRow
    // can widen with min and max. A texture from a file starts with 0 to 0 and so sends no rows.
    const int first = std::exchange(texture.m_firstChangedRow, texture.Height());
    if (const int end = std::exchange(texture.m_endChangedRow, 0); first < end) {
        const SDL_Rect rows{0, first, texture.Width(), end - first};
        SDL_UpdateTexture(uploaded, &rows, texture.Row(first).data(), texture.Width() * int{sizeof(Pixel)});
    }
    return uploaded;
}

void Window::Present() {
    SDL_RenderPresent(m_renderer.get());
}

void Window::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    // Reading back a single pixel makes the renderer carry out all it has queued before the call
    // returns.
    SDL_RenderReadPixels(m_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Window::SaveShot(const std::filesystem::path& file) {
    // Only the viewport is saved, without the bars.
    const SDL_Rect area = ToSdl(Viewport());
    const Surface shot(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot || SDL_RenderReadPixels(m_renderer.get(), &area, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        throw Error("cannot write {}: {}", file.string(), SDL_GetError());
    }
}

}  // namespace engine
