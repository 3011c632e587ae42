#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Camera;

/// The window and its renderer. The screen keeps its shape inside it, between bars.
class Window {
public:
    /// An offscreen window needs no display and is exactly as large as the screen. Throws when none can be opened.
    Window(const std::string& title, bool offscreen);

    /// Paints the scene; it shows after `Present`.
    void Draw();
    void Present();
    /// Waits until what was drawn has really been drawn, which an offscreen `Present` does not.
    void Finish();
    /// Writes what was last drawn, before `Present`, as a PNG file. Throws when it cannot.
    void SaveShot(const std::filesystem::path& file);
    int DrawCalls() const { return static_cast<int>(m_list.Batches().size()); }

    /// From the window's coordinates, as its events give them, to the screen's.
    Vec2 ToScreen(int x, int y) const;

private:
    /// The screen's place in an area of that size, from the top left, in whole pixels.
    static Rect Letterbox(Vec2 area);
    Rect Viewport() const;
    /// Draws the scene into an area of the present target.
    void DrawView(const Camera* camera, const Rect& viewport);
    void Submit(const DrawList::Batch& batch);
    SDL_Texture* Upload(const Texture& texture, bool isDrawnInto = false);

    std::shared_ptr<SDL_Window> m_window;
    /// Textures hold on to it, and it to the window, since they must be destroyed first.
    std::shared_ptr<SDL_Renderer> m_renderer;
    DrawList m_list;
    std::vector<int> m_indices;
};

}  // namespace engine
