/*
 * Declares the call that registers the engine's own component types.
 */
#pragma once

#include "engine/scene/Registry.h"

namespace engine {

void AddEngineComponents(Registry& registry);

}  // namespace engine
