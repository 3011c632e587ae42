#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint16_t;

/// A kind of collider, as listed under "physics" in Config/Engine.json. Valid as long as the app.
struct PhysicsLayer {
    std::string name;
    LayerMask bit = 0;
    /// The layers that it meets.
    LayerMask meets = 0xFFFF;

    /// Throws when there is none of that name.
    static const PhysicsLayer& Get(std::string_view name);
    static LayerMask Mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
