#pragma once

#include <string>
#include <vector>

#include "engine/core/NameMap.h"

/// Which level files there are for one zone.
struct UIZoneData {
    /// The letters that end the names of one key's files.
    using Version_Tunnel_Code = std::vector<std::string>;
    /// By the zone-step key, in decimal.
    using Tunnel_Config = engine::NameMap<Version_Tunnel_Code>;

    std::string name;
    int id = 0;
    Tunnel_Config tunnelConfig;

    /// The records of Config/ZoneData.json, in the order of the run's zones.
    static std::vector<UIZoneData> LoadAll();
};
