/*
 * Declares the registration call; Registry is passed by reference, so a forward declaration is
 * enough.
 */
#pragma once

namespace engine {
class Registry;
}

void AddServicesComponents(engine::Registry& registry);
