#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Picture;

/// A drawing cut into parts that turn about their joints. Valid as long as the app.
struct Rig {
    struct Part {
        std::string name;
        /// The index of the part that carries it.
        int parent = 0;
        /// At rest, measured from the drawing's pivot.
        Vec2 joint{0};
        /// Null for a bare joint.
        const Picture* picture = nullptr;
        bool hidden = false;
    };

    /// In drawing order, after the bare joint "root".
    std::vector<Part> parts{Part{"root"}};
    /// The indices of all parts but the root, each after the one that carries it.
    std::vector<int> parentsFirst;

    /// Throws when there is no such drawing, or it has no parts.
    static const Rig& Get(std::string_view name);

    /// -1 when there is no such part.
    int IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(parts, name, &Part::name);
        return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
    }
};

}  // namespace engine
