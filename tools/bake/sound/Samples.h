#pragma once

#include <cstddef>
#include <vector>

#include "Recipe.h"

namespace sound_bake {

constexpr int kSampleRate = 44100;

/// Mono sound at `kSampleRate`; full scale is 1.
using Samples = std::vector<float>;

/// How many samples last that long.
std::size_t SampleCount(double seconds);

/// Adds `part` to `mix` from `start` seconds on, lengthening the mix if need be.
void MixInto(Samples& mix, const Samples& part, double start);

/// Cuts the sound to the envelope's length and shapes it.
void Shape(Samples& sound, const Envelope& envelope);

/// Scales the sound so that its peak lies at `decibels`. Throws when it is silent.
void SetPeak(Samples& sound, double decibels);

/// Scales the sound so that its loudest tenth of a second has that RMS level, or less if its peak would pass `ceiling`.
void SetLoudness(Samples& sound, double decibels, double ceiling);

/// Drops the inaudible end and fades both edges, so that the sound neither starts nor stops with a click.
void TrimEdges(Samples& sound);

/// Makes a loop of exactly that length by adding what rings on past it to the start.
/// Throws when the sound is too short or too long to be meant for such a loop.
void FoldIntoLoop(Samples& sound, double seconds);

}  // namespace sound_bake
