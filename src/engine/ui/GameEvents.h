#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace engine {

/// Named messages between the game and its screens, for senders that do not know who listens. The app has one:
/// `Shared<GameEvents>()`.
struct GameEvents : Event<std::string_view> {};

}  // namespace engine
