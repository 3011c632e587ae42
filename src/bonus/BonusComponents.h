#pragma once

namespace engine {
class Registry;
}

/// Lets templates name the horde, its forms, their pickup, and the bindings and relays of all actors.
void AddBonusComponents(engine::Registry& registry);
