#include "app/Game.h"

#include "engine/core/Shared.h"
#include "engine/scene/Registry.h"

void AddGameComponents() {
    [[maybe_unused]] auto& registry = engine::Shared<engine::Registry>();
}
