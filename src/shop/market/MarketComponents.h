#pragma once

#include "engine/scene/Registry.h"

/// Lets templates name the older menu, its market and its birds.
void AddMarketComponents(engine::Registry& registry);
