#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// The app's random source. One seed gives the same numbers on every machine.
namespace engine::Random {

void Seed(std::uint32_t seed);

/// From `min` up to but without `end`; a range with no room answers `min`.
int Range(int min, int end);
/// Both ends included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
/// Evenly spread over the disc of radius 1.
Vec2 InsideUnitCircle();
/// The x and y of a point evenly spread over the ball of radius 1.
Vec2 InsideUnitSphere();

}  // namespace engine::Random
