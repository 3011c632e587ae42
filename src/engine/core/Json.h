#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Keeps members in the order written. Headers see only this name; sources include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace engine
