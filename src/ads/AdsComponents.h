/*
 * Declares the call that adds the ads' components to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

void AddAdsComponents(engine::Registry& registry);
