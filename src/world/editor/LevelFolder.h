#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecords.h"
#include "foundation/config/LevelConfig.h"

/// The folder of level files that the editor works on.
class LevelFolder {
public:
    static constexpr char FIRST_VERSION = 'a';
    static constexpr char LAST_VERSION = 'y';

    explicit LevelFolder(const std::filesystem::path& path) : m_path(std::filesystem::absolute(path)) {}

    static std::string FileName(const ZoneParam& zone, const LevelConfig& level);

    /// The levels whose file names begin with the zone's, by key and version. A file is left out when it does not
    /// read, or holds no version letter or no index of one of `zoneCount` zones.
    std::vector<LevelConfig> Read(const ZoneParam& zone, int zoneCount) const;
    /// Creates the folder when it is missing. Answers why it failed, or nothing; a failure leaves the old file.
    std::optional<std::string> Write(const ZoneParam& zone, const LevelConfig& level) const;

private:
    std::filesystem::path m_path;
};
