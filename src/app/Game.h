#pragma once

#include <string_view>

/// The scene that the game opens with.
inline constexpr std::string_view FIRST_SCENE = "Startup";

/// Tells the running app of every component type that the game's templates name.
void AddGameComponents();
