#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/App.h"

/// What the command line asked for.
struct Launch {
    engine::AppOptions app;
    std::string scene;
};

/// One of the project's programs: its command line, and what it does.
struct Program {
    /// A text option of this program alone; a name without dashes makes it positional.
    struct Option {
        std::string name;
        std::string* value;
        std::string description;
    };

    std::string name;
    std::string description;
    std::string firstScene;
    std::vector<Option> options{};
    bool takesSeed = false;
    /// Answers the exit status.
    std::function<int(Launch&)> run;
};

/// Parses the command line and runs the program. Bad input and exceptions end in one line on stderr and a status above
/// 0.
int RunProgram(const Program& program, int argc, char** argv);

/// $XDG_DATA_HOME/shambletown, or the same below ~/.local/share.
std::filesystem::path DefaultDataFolder();
