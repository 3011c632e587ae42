#pragma once

#include <string>

/// What the game knows of the machine that it runs on.
namespace platform::Device {

/// A text that stays the same on this machine and differs on others; empty when the system has none. It is a hash, so
/// the system's own identifier never leaves the game.
std::string UniqueId();

}  // namespace platform::Device
