#pragma once

namespace engine {
class Registry;
}

/// Lets templates name the components of the missions, the rewards and the tutorials.
void AddMissionsComponents(engine::Registry& registry);
