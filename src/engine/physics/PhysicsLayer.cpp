/*
 * Builds the table of physics layers from the configuration and answers look-ups by name from one
 * shared copy. Each layer owns one bit, and two layers meet unless the configuration lists them as
 * ignoring each other.
 */
#include "engine/physics/PhysicsLayer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/NameMap.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

struct Layers {
    NameMap<PhysicsLayer> byName;

    Layers() {
        const Json physics = Resources::ReadJson("Config/Engine.json").at("physics");
        // `LayerMask` has 16 bits, one for each layer.
        if (physics.at("layers").size() > 16) throw Error("there are more than 16 physics layers");
        for (const std::string name : physics.at("layers")) {
            // The size before insertion picks the bit: the first layer gets 1, the third gets 4.
            byName.emplace(name, PhysicsLayer{name, static_cast<LayerMask>(1U << byName.size())});
        }
        for (const auto& [name, others] : physics.at("ignores").items()) {
            for (const std::string other : others) {
                // Clearing both sides keeps `meets` symmetric, whichever layer lists the other.
                At(name).meets &= ~At(other).bit;
                At(other).meets &= ~At(name).bit;
            }
        }
    }

    PhysicsLayer& At(std::string_view name) {
        const auto found = byName.find(name);
        if (found == byName.end()) throw Error("there is no physics layer \"{}\"", name);
        return found->second;
    }
};

}  // namespace

const PhysicsLayer& PhysicsLayer::Get(std::string_view name) {
    return Shared<Layers>().At(name);
}

// An unknown name throws; an empty list gives 0, which matches no layer in a cast.
LayerMask PhysicsLayer::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) mask |= Get(name).bit;
    return mask;
}

}  // namespace engine
