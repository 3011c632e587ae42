#pragma once

#include <string>
#include <string_view>

#include "engine/render/Visual.h"

namespace engine {

/// A layer's place in "sortingLayers" of Config/Engine.json, counted from the layer "Default".
struct SortingLayer {
    std::string name;
    int rank = 0;

    /// Throws when there is none of that name.
    static const SortingLayer& Get(std::string_view name);
};

/// Sets when its object and the children are drawn: by layer, then by order, then in the order of the tree. The nearest
/// enabled group above an object decides alone.
class SortingGroup : public Visual {
public:
    /// Null keeps the layer of the group above.
    const SortingLayer* layer = nullptr;
    int order = 0;

    static void Describe(TypeInfo& type);
    void SetLayer(std::string_view name) { layer = &SortingLayer::Get(name); }
    void Modify(Presentation& presentation) const override;
};

}  // namespace engine
