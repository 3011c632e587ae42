/*
 * Works on sounds in memory: mixing, shaping, levelling, trimming and looping. Levels are given in
 * decibels and times in seconds, and both are converted here to factors and sample counts.
 * Levelling and trimming rest on Peak, which throws for silence, so a silent sound ends the work
 * instead of causing a division by zero.
 */
#include "Samples.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sound_bake {
namespace {

constexpr double kLoudnessWindow = 0.1;  // seconds
constexpr double kInaudible = -48;       // dB under the peak
constexpr double kFadeIn = 0.001;        // seconds
constexpr double kFadeOut = 0.01;
constexpr double kLongestClosingRest = 0.5;
constexpr double kLongestRingOut = 2;

// 0 dB is a factor of 1, -20 dB is 0.1 and -48 dB about 0.004.
double Amplitude(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double Seconds(std::size_t count) {
    return static_cast<double>(count) / kSampleRate;
}

double Peak(const Samples& sound) {
    float peak = 0;
    for (float sample : sound) peak = std::max(peak, std::abs(sample));
    if (peak == 0) throw std::runtime_error("a layer is silent");
    return peak;
}

// Slides a window of 4410 samples along the sound, adding the newest square and dropping the
// oldest. A shorter sound is still divided by the full window, so it counts as quieter: 441
// samples at 0.5 give about 0.16.
double LoudestRms(const Samples& sound) {
    const std::size_t window = SampleCount(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i];
        if (i >= window) energy -= sound[i - window] * sound[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

// Peak throws for an empty or silent sound, and the peak itself lies above the threshold, so the
// loop stops before the count reaches 0.
std::size_t AudibleCount(const Samples& sound) {
    const double threshold = Peak(sound) * Amplitude(kInaudible);
    std::size_t count = sound.size();
    while (std::abs(sound[count - 1]) < threshold) --count;
    return count;
}

void Scale(Samples& sound, double factor) {
    for (float& sample : sound) sample *= static_cast<float>(factor);
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void MixInto(Samples& mix, const Samples& part, double start) {
    const std::size_t offset = SampleCount(start);
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i];
}

// A sound shorter than the envelope is padded with silence. The attack rises linearly and the
// release falls as a square, to a quarter at its middle. A phase of 0 seconds is never divided by.
void Shape(Samples& sound, const Envelope& envelope) {
    sound.resize(SampleCount(envelope.Length()));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double time = Seconds(i);
        const double left = envelope.Length() - time;
        if (time < envelope.attack) sound[i] *= static_cast<float>(time / envelope.attack);
        if (left < envelope.release) sound[i] *= static_cast<float>(std::pow(left / envelope.release, 2));
    }
}

void SetPeak(Samples& sound, double decibels) {
    Scale(sound, Amplitude(decibels) / Peak(sound));
}

// The smaller factor wins: if loudness asks for 2 but the peak allows only 1.25 under the ceiling,
// the sound is scaled by 1.25.
void SetLoudness(Samples& sound, double decibels, double ceiling) {
    Scale(sound, std::min(Amplitude(decibels) / LoudestRms(sound), Amplitude(ceiling) / Peak(sound)));
}

// The hold is what the fades leave: 1 second of audible sound gets 0.989. Under 0.011 seconds the
// hold is 0 and the sound is padded to that length.
void TrimEdges(Samples& sound) {
    Shape(sound, {kFadeIn, std::max(0.0, Seconds(AudibleCount(sound)) - kFadeIn - kFadeOut), kFadeOut});
}

void FoldIntoLoop(Samples& sound, double seconds) {
    const std::size_t count = SampleCount(seconds);
    const double heard = Seconds(AudibleCount(sound));
    // A loop of 1 second accepts 0.5 to 3 seconds of audible sound. The zero test also guards the
    // remainder below.
    if (count == 0 || heard < seconds - kLongestClosingRest || heard > seconds + kLongestRingOut) {
        throw std::runtime_error(fmt::format("{:.2f} s of sound do not fit a loop of {} s", heard, seconds));
    }
    // The tail may wrap more than once: in a loop of 1 second, what sounds at 2.2 seconds lands at
    // 0.2.
    for (std::size_t i = count; i < sound.size(); ++i) sound[i % count] += sound[i];
    sound.resize(count);
}

}  // namespace sound_bake
