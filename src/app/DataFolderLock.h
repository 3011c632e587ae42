#pragma once

#include <filesystem>

/// Keeps a data folder to one copy of the game at a time, so that no copy writes its saves over another's.
///
/// The hold ends with the process, also when it crashes, so nobody is ever locked out. A folder in which no lock can be
/// made is not held: that is said in one line on stderr, and the game plays on it.
class DataFolderLock {
public:
    /// Makes the folder when it is missing. Throws, naming the folder, when another process holds it; then nothing in
    /// the folder has changed.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int m_file = -1;
};
