#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

/// The app's clocks, in seconds. They move only between frames.
namespace engine::Time {

/// The length of a frame at the rate that the app holds.
constexpr float FRAME = 1.0F / 60;
/// The game time between two fixed-rate ticks.
constexpr float FIXED_DELTA = 0.02F;

/// This frame's game time: its real length times the scale.
float Delta();
float RealDelta();
/// Game time since the app began.
float Now();
/// Unscaled time since the app began, without the time that it was paused.
float RealNow();
/// The game time of the latest fixed-rate tick.
float FixedNow();
/// `Now` or `RealNow` at full precision, for deadlines.
double Precise(bool real);
std::int64_t FrameCount();

float Scale();
/// 0 stops game time, from the next frame on.
void SetScale(float scale);

DateTime WallClock();
/// Cuts the wall clock loose from the machine's: it shows `utc` and moves with the frames.
void SetWallClock(DateTime utc);

/// For the `App`: begins a frame of that real length.
void BeginFrame(float seconds);
/// For the `App`: true, and counted, while a fixed-rate tick is due.
bool TakeFixedTick();

}  // namespace engine::Time
