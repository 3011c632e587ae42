#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/App.h"
#include "engine/render/Window.h"

namespace engine {
class Object;
}

/// Plays the running app as a player would, by touches and keys, as fast as it can and without a display. Points are in
/// units of the menus' canvas from its top left. Whatever cannot be done throws `engine::Error`.
class Driver {
public:
    struct Label {
        std::string path;
        std::string text;
        /// After shrinking, in units of the menus' canvas.
        float size;
    };
    struct Target {
        std::string path;
        engine::Vec2 point;
    };

    /// Fires before each frame: where something that plays by itself decides its touches.
    engine::Event<> beforeFrame;

    /// One frame; it takes real time while an HTTP request is under way.
    void Frame(float seconds = engine::Time::FRAME);
    void Wait(float seconds);
    /// Frames until the condition holds. `what` words the failure: "<what> did not happen within...".
    void WaitFor(const std::function<bool()>& condition, std::string_view what, float limit = DEFAULT_LIMIT);
    /// Until the view or dialog of that name is fully shown, or fully hidden.
    void Until(std::string_view element, float limit = DEFAULT_LIMIT);
    void UntilGone(std::string_view element, float limit = DEFAULT_LIMIT);

    /// A touch on the middle of the visible object whose path ends so. Fails when something else would get it.
    void Click(std::string_view path);
    /// These take one frame each.
    void Press(engine::Vec2 point);
    void Release();
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Back();

    /// What a player can see on the screen, from back to front. A label under a dimmed cover counts; one faded out,
    /// shrunk to nothing or with an opaque picture drawn over its middle, touchable or not, does not. `Click` and
    /// `Buttons` see the same.
    static std::vector<Label> Texts();
    static bool ShowsText(std::string_view text);
    /// The buttons that a touch on their middle would press.
    static std::vector<Target> Buttons();
    /// Draws the present frame without showing it, and answers the number of draw calls.
    int Draw();
    void Shot(const std::filesystem::path& file);

    static constexpr float DEFAULT_LIMIT = 30;

private:
    std::unique_ptr<engine::Window> m_window;
};
