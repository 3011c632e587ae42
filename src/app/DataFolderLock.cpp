#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace {

/// Lies in the folder, so that every path to it, and every user, meets the same lock.
constexpr const char* LOCK_FILE = ".lock";

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Not handed to programs that the game starts, which may outlive it.
    m_file = open((folder / LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_file >= 0 && flock(m_file, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (m_file >= 0) close(m_file);
    m_file = -1;
    if (error == EWOULDBLOCK) throw engine::Error("the game is already running on {}", folder.string());
    engine::Log::Problem(fmt::format("cannot lock {}, so the game plays on it unlocked: {}", folder.string(),
                                     std::generic_category().message(error)));
}

DataFolderLock::~DataFolderLock() {
    if (m_file >= 0) close(m_file);
}
