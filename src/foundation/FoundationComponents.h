#pragma once

#include "engine/scene/Registry.h"

/// Lets templates name the foundation's components.
void AddFoundationComponents(engine::Registry& registry);
