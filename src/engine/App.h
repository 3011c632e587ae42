#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

struct AppOptions {
    std::filesystem::path resources;
    std::filesystem::path dataFolder;
    /// "KEY=VALUE" changes to the settings.
    std::vector<std::string> settings{};
    Vec2 screenSize{540, 960};
    /// Without one, every launch differs.
    std::optional<std::uint32_t> seed{};
    /// Where a virtual wall clock starts; without one it is the machine's.
    std::optional<DateTime> virtualClock{};
};

/// The life of the program: it owns the clock, the scene and everything `Shared`, and runs the frames. It knows no
/// window, so a test makes one, loads a scene and calls `Frame`. There is one at a time.
class App {
public:
    /// Fires when the app pauses or quits, after the components' own callbacks: the last chance to save.
    Event<> onSave;

    explicit App(const AppOptions& options);
    /// Quits, unless that has been done, then destroys the scene and all shared state.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current();

    /// One frame of that many real seconds; nothing while the app is paused. `draw` is called when the frame is ready
    /// to be seen.
    void Frame(float seconds = Time::FRAME, const Action& draw = {});

    /// Losing the focus pauses the app, as on a phone.
    void SetFocused(bool focused);
    bool IsPaused() const { return m_paused; }

    /// Asks whoever runs the frames to stop.
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    /// Makes the quit callbacks, saves, and waits until all is written.
    void Quit();

private:
    void Save();

    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_hasQuit = false;
};

}  // namespace engine
