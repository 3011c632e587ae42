/*
 * Turns the current zone step into a level that the streamer can place piece by piece. It derives
 * a key from the step, picks a version listed for that key, and reads the file or generates a
 * level instead. Bonus and vehicle counts are then replaced by concrete forms and models, and the
 * height map is turned into ground and hole placements. The streamer's zone and step indices must
 * be set before LoadLevelMap is called, as both are read here.
 */
#include "run/level/LevelLoader.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "foundation/config/DataConfigMrg.h"
#include "foundation/core/LoggerUtils.h"
#include "foundation/defines/GameDefines.h"
#include "foundation/util/NumberText.h"
#include "run/Gameplay.h"
#include "run/RunThemes.h"
#include "run/forms/FormSwitcher.h"
#include "run/level/LevelStreamer.h"
#include "run/step/GameStep.h"
#include "run/step/RunSpeed.h"
#include "shell/debug/DebugLayer.h"
#include "world/levels/ZoneSpawnHelper.h"

using namespace engine;

namespace {

/// In lanes below the street.
constexpr int HOLE_DEPTH = 3;
/// In lanes below the ground before the hole.
constexpr int PLATFORM_DEPTH = 4;

PlacementObjectInfo Block(ObjectType type, int column, int lane, int width, float height) {
    return {type, static_cast<float>(width), height, column, lane, /*Count=*/1};
}

}  // namespace

void LevelLoader::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("nameMap", &LevelLoader::nameMap);
}

LevelConfig LevelLoader::LoadLevelMap() const {
    // The fraction is dropped, so a speed of 6.8 allows gaps of 6 columns.
    const int maxJump = static_cast<int>(Parts().speed.GetNextMoveXSpeed());
    LevelConfig level;
    // A debug map skips the preparation of placements but still gets its terrain below.
    if (DebugLayer* debug = Parts().step.m_debugLayer; !debug || !debug->LoadDebugMap(level)) {
        level = ReadOrGenerate(maxJump);
        PreparePlacements(level.PlacementObjects);
    }
    LoadGroundInfoFromHeightMap(level, maxJump);
    return level;
}

LevelConfig LevelLoader::ReadOrGenerate(int maxJump) const {
    const LevelStreamer& streamer = Parts().streamer;
    const int zones = streamer.ZoneCount();
    const int step = streamer.m_tunnelIdx;
    const ZoneParam& zone = streamer.ZoneRow(streamer.m_zoneIdx);
    const bool isListed = streamer.m_zoneIdx < std::ssize(zoneDataConfig);
    // The key grows by TOTAL_THEMES over each round of zones - 1 steps. Multiplying first keeps
    // the fraction until the end: were there 3 themes and 7 zones, step 5 would give 15 / 6 = 2.
    // With a single zone the step itself is the key, which also avoids dividing by zero.
    const auto [key, version] = ChooseVersion(isListed ? &zoneDataConfig[streamer.m_zoneIdx] : nullptr,
                                              zones <= 1 ? step : RunThemes::TOTAL_THEMES * step / (zones - 1));
    const std::string name =
        fmt::format("{0}{1}_{2}_", GameDefines::LEVEL_WORKING_DIR, zone.GetIdName(), key) + version;
    nameMap->SetActive(false);

    LevelConfig level;
    if (const auto stored = DataConfigMrg::LoadRawLevelConfig(name); stored && stored->IsPlayable()) {
        LoggerUtils::LogFormat("LoadRawLevelConfig {0}", name);
        level.CopyFrom(*stored);
    } else {
        // A file that exists but is not playable ends up here too. The heights are drawn first
        // because the objects are chosen to suit them.
        LoggerUtils::LogError("FILE NOT FOUND: " + name + " Do RANDOM");
        const std::vector<int> heights = ZoneSpawnHelper::RandomZoneMap(zone, 0, maxJump);
        level.SetHeightMap(heights);
        level.PlacementObjects = ZoneSpawnHelper::RandomObjects(heights, key);
    }
    return level;
}

LevelLoader::Choice LevelLoader::ChooseVersion(const UIZoneData* zone, int key) {
    if (!zone) return {key};
    const UIZoneData::Tunnel_Config& listed = zone->tunnelConfig;
    // A zone that lists no key keeps the computed one: the smallest integer names no file.
    if (!listed.empty() && !listed.contains(std::to_string(key))) {
        key = std::numeric_limits<int>::min();
        // The keys are text and are compared as numbers, with unreadable ones counting as 0. If 1,
        // 2 and 5 are listed, a key of 7 becomes 5, and so does 3: it is the largest, not the
        // nearest.
        for (const auto& entry : listed) key = std::max(key, ParseInt(entry.first).value_or(0));
    }
    const auto entry = listed.find(std::to_string(key));
    if (entry == listed.end() || entry->second.empty()) {
        LoggerUtils::LogError("Loading Error");
        // Without a listed version the default "a" stands.
        return {key};
    }
    return {key, entry->second[Random::Range(0, static_cast<int>(entry->second.size()))]};
}

void LevelLoader::PreparePlacements(std::vector<PlacementObjectInfo>& placements) const {
    // Walks backwards, so that erasing an entry shifts only those already handled.
    for (auto i = std::ssize(placements) - 1; i >= 0; --i) {
        PlacementObjectInfo& placement = placements[i];
        if (placement.ObjectType != ObjectType::Bonus) continue;
        // Until it names a form, the count is the chance of the pickup in percent.
        if (placement.Count < Random::Range(0, 101)) {
            // The draw runs from 0 to 100, so a pickup with a count of 100 is never dropped.
            placements.erase(placements.begin() + i);
        } else {
            placement.Count = static_cast<int>(RandomNextBonusType());
        }
    }
    // The count changes meaning here, from a vehicle class to a model id. A second pass over the
    // same list would read ids as classes.
    for (PlacementObjectInfo& placement : placements) {
        if (placement.ObjectType == ObjectType::Vehicle)
            placement.Count = VehicleTypeToId(VehicleType{placement.Count});
    }
}

BonusType LevelLoader::RandomNextBonusType() const {
    std::vector<BonusType> forms = Parts().forms.UnlockedForms();
    std::erase(forms, BonusType::None);
    if (forms.empty()) return BonusType::Ninja;
    const BonusType form = forms[Random::Range(0, static_cast<int>(forms.size()))];
    // An unlocked form without a controller could not be played, so Ninja stands in for it.
    return Parts().forms.HasController(form) ? form : BonusType::Ninja;
}

int LevelLoader::VehicleTypeToId(VehicleType vehicleType) {
    // The ids are rows of `GameDefines::VEHICLE_ZONES`: two bins, two cars, a bus and three tanks.
    switch (vehicleType) {
        using enum VehicleType;
        case DUST_BIN: return Random::Range(0, 2);
        case CAR: return Random::Range(2, 4);
        case BUS: return 4;
        case TANK:
        // Planes draw from the same three rows as tanks, since the upper bound is exclusive.
        case AIR_PLANE: return Random::Range(5, 8);
        default: return 0;
    }
}

void LevelLoader::LoadGroundInfoFromHeightMap(LevelConfig& level, int maxGap) {
    const std::vector<int> heights = level.GetHeightMap();
    const int columns = static_cast<int>(heights.size());
    std::vector<PlacementObjectInfo> terrain;
    // Each pass takes one run of equal lanes. The run holds at least its first column, so the loop
    // moves on every time.
    for (int begin = 0, end = 0; begin < columns; begin = end) {
        const int lane = heights[begin];
        while (end < columns && heights[end] == lane) ++end;
        if (lane != LevelConfig::HOLE) {
            const float height = 1 + GameDefines::HEIGHT_PAD * static_cast<float>(lane);
            terrain.push_back(Block(ObjectType::Ground, begin, lane, end - begin, height));
            continue;
        }
        // A hole after ground in lane 3 gets its platforms in lane -1. One that opens the level
        // counts as following lane 0, which gives -4.
        const int platformLane = (begin > 0 ? heights[begin - 1] : 0) - PLATFORM_DEPTH;
        // With a maxGap of 3, a hole over columns 10 to 19 gets platforms at 13 and 17, leaving
        // gaps of 3, 3 and 2. A hole no wider than maxGap gets none.
        for (int column = begin + maxGap; column < end; column += maxGap + 1) {
            terrain.push_back(Block(ObjectType::Ground, column, platformLane, 1, 1 + GameDefines::HEIGHT_PAD));
        }
        terrain.push_back(Block(ObjectType::Hole, begin, -HOLE_DEPTH, end - begin, 1));
    }
    // The streamer places each chunk in list order, so terrain at the front is laid before the
    // objects that stand on it.
    level.PlacementObjects.insert(level.PlacementObjects.begin(), terrain.begin(), terrain.end());
}

LevelConfig LevelLoader::GenerateTransitionGround() {
    LevelConfig level;
    // The height map holds one character for each column; with no placements, nothing stands on
    // this stretch.
    level.HeightMap.assign(GameDefines::TUNNEL_WIDTH, '3');
    return level;
}
