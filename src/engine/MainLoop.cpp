/*
 * Drives the app in a window: each turn passes the waiting SDL events to the app and to Input,
 * plays the frames that the pacer counts, then waits for the next turn. The last frame of a turn
 * gets the action that draws and presents, the others an empty one. While the app is paused no
 * frame is played, and the loop only redraws and waits for events.
 */
#include "engine/MainLoop.h"

#include <malloc.h>

#include <csignal>

#include "engine/App.h"
#include "engine/FramePacer.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/render/Sdl.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Set by the signal handler, which may do little more than write a flag of this type; the loop
// looks at it once a turn.
volatile std::sig_atomic_t s_signalled = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        // SDL's code for a key with a character is that character, so SDLK_a gives 97; keys
        // without one lie far above 127.
        default: return code > 0 && code < 128 ? std::optional(static_cast<Key>(code)) : std::nullopt;
    }
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT) Input::SendKey(Key::RightMouse, down);
    if (event.button != SDL_BUTTON_LEFT) return;
    down ? Input::SendPress(window.ToScreen(event.x, event.y)) : Input::SendRelease();
}

void HandleWindowEvent(Uint8 event, App& app) {
    if (event == SDL_WINDOWEVENT_FOCUS_LOST || event == SDL_WINDOWEVENT_MINIMIZED) app.SetFocused(false);
    if (event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_RESTORED) app.SetFocused(true);
}

void Handle(const SDL_Event& event, App& app, const Window& window) {
    if (event.type == SDL_QUIT) app.RequestQuit();
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event, app);
    // Quitting and changes of focus are dealt with above, so they reach a paused app too.
    if (app.IsPaused()) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button, window); break;
        case SDL_MOUSEMOTION: Input::SendMove(window.ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::SendWheel(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: Input::SendText(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) Input::SendKey(*key, event.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

}  // namespace

void RunInWindow(App& app, const std::string& title) {
    constexpr int PAUSED_WAIT_MS = 100;
    // Pages and tunes are decoded through large buffers, which would otherwise stay with the process once they are
    // freed.
    constexpr int LARGE_BLOCK = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { s_signalled = 1; });
    Window window(title, /*offscreen=*/false);
    Shared<Mixer>().OpenDevice();
    const Action noDrawing;
    const Action draw = [&] {
        window.Draw();
        window.Present();
    };

    FramePacer pacer;
    while (!app.IsQuitRequested() && s_signalled == 0) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, app, window);
        if (app.IsPaused()) {
            draw();
            // Null leaves the event in the queue for the poll above; the timeout bounds how long a
            // signal goes unnoticed.
            SDL_WaitEventTimeout(nullptr, PAUSED_WAIT_MS);
            // Without this the whole pause would count as time to be played.
            pacer.Restart();
            continue;
        }
        pacer.PlayTurn([&](float seconds, bool last) { app.Frame(seconds, last ? draw : noDrawing); });
        pacer.WaitForNext();
    }
    app.Quit();
}

}  // namespace engine
