#pragma once

namespace engine {
class Registry;
}

/// Makes the run controller, its parts, the humans and the UFO known to templates.
void AddRunComponents(engine::Registry& registry);
