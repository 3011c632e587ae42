/*
 * Declares the single call that registers the shop's component types.
 */
#pragma once

namespace engine {
class Registry;
}

void AddShopComponents(engine::Registry& registry);
