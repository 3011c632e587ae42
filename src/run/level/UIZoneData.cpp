/*
 * Reads the zone table from its JSON config into one record per zone, in the order of the file.
 */
#include "run/level/UIZoneData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

std::vector<UIZoneData> UIZoneData::LoadAll() {
    std::vector<UIZoneData> zones;
    for (const engine::Json& record : engine::Resources::ReadJson("Config/ZoneData.json")) {
        // All three keys are required: `at` throws when one is missing, so no partial list is
        // returned.
        zones.push_back({record.at("name"), record.at("id"), record.at("tunnelConfig").get<Tunnel_Config>()});
    }
    return zones;
}
