#pragma once

namespace engine {
class Registry;
}

/// Lets templates name the components of the street, its obstacles and its scenery.
void AddWorldComponents(engine::Registry& registry);
