#pragma once

#include <string>

namespace engine {

class App;

/// Opens the window and the sound device and runs the app at 60 frames a second, until the window is closed, the app
/// asks to quit, or SIGINT or SIGTERM comes. Throws when there is no display.
void RunInWindow(App& app, const std::string& title);

}  // namespace engine
