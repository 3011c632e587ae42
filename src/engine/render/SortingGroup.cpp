/*
 * Gives each sorting layer a rank from its place in the configuration, and writes a group's layer
 * and order into its presentation.
 */
#include "engine/render/SortingGroup.h"

#include <nlohmann/json.hpp>

#include "engine/core/NameMap.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

struct SortingLayers {
    NameMap<SortingLayer> byName;

    SortingLayers() {
        const std::vector<std::string> names = Resources::ReadJson("Config/Engine.json").at("sortingLayers");
        // Starts below zero by as many places as "Default" has names before it: Back, Default,
        // Front get -1, 0 and 1. Without "Default" the last name gets -1, since the search then
        // stops at the end.
        int rank = static_cast<int>(names.begin() - std::ranges::find(names, "Default"));
        for (const std::string& name : names) byName[name] = {name, rank++};
    }
};

}  // namespace

const SortingLayer& SortingLayer::Get(std::string_view name) {
    const auto& layers = Shared<SortingLayers>().byName;
    const auto found = layers.find(name);
    if (found == layers.end()) throw Error("there is no sorting layer \"{}\"", name);
    return found->second;
}

void SortingGroup::Describe(TypeInfo& type) {
    Visual::Describe(type);
    type.Field("layer", &SortingGroup::layer).Field("order", &SortingGroup::order);
}

void SortingGroup::Modify(Presentation& presentation) const {
    if (layer) presentation.layer = layer->rank;
    presentation.order = order;
}

}  // namespace engine
