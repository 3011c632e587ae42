/*
 * Runs one command to its end and judges it by both its exit status and its printed lines. Start
 * sends the child's output to the log, EndsWell waits for the child, and only then does RunProgram
 * read the log.
 */
#include "Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "Files.h"

namespace sound_bake {
namespace {

// The argument list points into the strings of `command`, hence the reference that is not const:
// the spawn call takes char* and a closing null.
pid_t Start(std::vector<std::string>& command, const std::filesystem::path& log) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in this order: stderr can copy stdout only after that was opened on the log,
    // and both then share one file position.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command.front());
    return child;
}

bool EndsWell(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait while the child still runs.
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void RunProgram(std::vector<std::string> command, const std::filesystem::path& log,
                const std::vector<std::string>& complaints) {
    const bool succeeded = EndsWell(Start(command, log));

    std::istringstream printed(ReadFile(log));
    std::string lastLine = "no message";
    for (std::string line; std::getline(printed, line);) {
        // A complaint counts even after exit code 0, and the first line that holds one is reported
        // instead of the last line printed.
        for (const std::string& complaint : complaints) {
            if (line.find(complaint) == std::string::npos) continue;
            throw std::runtime_error(fmt::format("{} says: {}", command.front(), line));
        }
        if (!line.empty()) lastLine = line;
    }
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", command.front(), lastLine));
}

}  // namespace sound_bake
