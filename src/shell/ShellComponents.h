#pragma once

namespace engine {
class Registry;
}

/// The components of the start-up, the views and the dialogs.
void AddShellComponents(engine::Registry& registry);
