/*
 * Declares the call that registers the shell's widget components.
 */
#pragma once

namespace engine {
class Registry;
}

void AddWidgetComponents(engine::Registry& registry);
