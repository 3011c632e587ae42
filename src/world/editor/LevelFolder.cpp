/*
 * Lists and stores the level files of one folder. The file name links both directions: FileName
 * puts the zone's id name first, and Read selects by that prefix. Read passes over unusable files
 * silently, while Write answers with a reason.
 */
#include "world/editor/LevelFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "engine/storage/SaveFiles.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/util/Utils.h"

namespace fs = std::filesystem;

std::string LevelFolder::FileName(const ZoneParam& zone, const LevelConfig& level) {
    // Id name "forest", key 12 and version 'b' give forest_12_b.json.
    return fmt::format("{0}_{1}_{2}.json", zone.GetIdName(), level.TunnelIdx, level.Version);
}

std::vector<LevelConfig> LevelFolder::Read(const ZoneParam& zone, int zoneCount) const {
    const std::string prefix = zone.GetIdName() + "_";
    std::vector<LevelConfig> levels;
    std::error_code ignored;
    // With the error code, a missing folder yields an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_path, ignored)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".json" || !file.filename().string().starts_with(prefix)) continue;
        std::optional<LevelConfig> level = DataConfigMrg::LoadRawLevelConfig(file.string());
        // MapEditor indexes its zone table with ZoneIdx unchecked, so an index outside it must not
        // get through.
        if (!level || level->ZoneIdx < 0 || level->ZoneIdx >= zoneCount) continue;
        if (level->Version >= FIRST_VERSION && level->Version <= LAST_VERSION) levels.push_back(std::move(*level));
    }
    std::ranges::sort(
        levels, {}, [](const LevelConfig& level) { return std::tuple(level.TunnelIdx, level.Version, level.ZoneIdx); });
    return levels;
}

std::optional<std::string> LevelFolder::Write(const ZoneParam& zone, const LevelConfig& level) const {
    const fs::path name = FileName(zone, level);
    // A slash in the id name would lead into another folder.
    if (name.has_parent_path()) return fmt::format("\"{}\" is no file name", name.string());
    try {
        Grimsurge::Utils::CheckPath(m_path);
    } catch (const fs::filesystem_error& error) {
        return fmt::format("cannot create {}: {}", m_path.string(), error.code().message());
    }
    return engine::WriteFileSafely(m_path / name, JsonRecord::Write(level, JsonRecord::Layout::Indented) + "\n");
}
