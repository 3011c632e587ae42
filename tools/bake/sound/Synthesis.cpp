/*
 * Computes sounds sample by sample. Both sources advance a phase by the pitch of the moment: a
 * glide takes its sine, while a voice turns it into a sawtooth, adds noise and sends the sum
 * through four resonators in a row. Pitches and mouth shapes are spread evenly over the whole
 * length and blended between neighbours. Phase, filters and random numbers start afresh in each
 * call, so equal input gives equal samples.
 */
#include "Synthesis.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace sound_bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kGrowlRate = 31;                            // Hz
constexpr std::array<double, 3> kBandwidths{110, 140, 200};  // Hz
constexpr double kThroatFormant = 3600;  // Hz; the same for every sound, it keeps a voice from being muffled
constexpr double kThroatBandwidth = 500;

struct Mouth {
    std::array<double, 3> formants;  // Hz
    double buzz;
    double breath;
};

// Neighbouring sounds blend, so a stop is quiet only at its own point: a quarter of the way
// through "a.a" the buzz is still 0.5.
const std::map<char, Mouth> kMouths{
    {'a', {{750, 1200, 2500}, 1, 0.1}},    // father
    {'e', {{560, 1850, 2550}, 1, 0.1}},    // bed
    {'i', {{310, 2250, 3000}, 1, 0.1}},    // see
    {'o', {{500, 850, 2450}, 1, 0.1}},     // or
    {'u', {{330, 800, 2300}, 0.9, 0.1}},   // moon
    {'l', {{400, 950, 2700}, 0.6, 0}},     // all
    {'r', {{450, 1250, 1650}, 0.8, 0.1}},  // her
    {'m', {{250, 1000, 2200}, 0.3, 0}},    // hum
    {'n', {{260, 1550, 2600}, 0.3, 0}},    // no
    {'b', {{200, 800, 2200}, 0.1, 0}},     // closed lips
    {'h', {{620, 1600, 2500}, 0, 0.9}},    // hat
    {'p', {{420, 900, 2200}, 0, 0.8}},     // a dark puff
    {'k', {{350, 2300, 3100}, 0, 1}},      // a bright puff
    {'.', {{400, 1100, 2400}, 0, 0}},      // a stop
};

/// A two-pole filter that rings at one frequency and lets what is lower pass unchanged.
class Resonator {
public:
    double Filter(double input, double frequency, double bandwidth) {
        // A wider band gives a smaller radius and a shorter ring. The radius stays below 1, and
        // the ringing dies away, as long as the bandwidth is positive.
        const double radius = std::exp(-std::numbers::pi * bandwidth / kSampleRate);
        const double first = 2 * radius * std::cos(kTurn * frequency / kSampleRate);
        const double second = -radius * radius;
        // The input's factor makes a constant input come out at its own level, wherever the
        // formant moves.
        const double output = (1 - first - second) * input + first * m_last + second * m_beforeLast;
        m_beforeLast = m_last;
        m_last = output;
        return output;
    }

private:
    double m_last = 0;
    double m_beforeLast = 0;
};

double Blend(double from, double to, double share) {
    return std::lerp(from, to, share);
}

Mouth Blend(const Mouth& from, const Mouth& to, double share) {
    Mouth mouth{{}, Blend(from.buzz, to.buzz, share), Blend(from.breath, to.breath, share)};
    for (std::size_t i = 0; i < mouth.formants.size(); ++i) {
        mouth.formants[i] = Blend(from.formants[i], to.formants[i], share);
    }
    return mouth;
}

/// The value at `progress` (0 to 1) of a line through evenly spaced points.
template <typename Value>
Value Along(const std::vector<Value>& points, double progress) {
    // Needs at least one point. With three points, progress 0.75 gives place 1.5: halfway between
    // the second and the third. The min below keeps progress 1 on the last point.
    const std::size_t last = points.size() - 1;
    const double place = progress * static_cast<double>(last);
    const auto index = static_cast<std::size_t>(place);
    return Blend(points[index], points[std::min(index + 1, last)], place - static_cast<double>(index));
}

double PitchAt(const Glide& glide, double time, double seconds) {
    // Depth counts in semitones, and twelve double the pitch: a depth of 1 swings it by a factor
    // of up to 2^(1/12), about 1.06.
    const double semitones = glide.vibratoDepth * std::sin(kTurn * glide.vibratoRate * time);
    return Along(glide.pitches, time / seconds) * std::exp2(semitones / 12);
}

/// A sawtooth whose jump is rounded over two samples, which keeps aliasing out of high voices.
double Sawtooth(double phase, double step) {
    const double ramp = 2 * phase - 1;
    // Both curves reach 0 at the jump, so the ends meet. With step 0.01, phase 0.005 gives -0.99 +
    // 0.25 = -0.74. Phase must lie between 0 and 1; a step of 0 takes neither branch and so never
    // divides.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

std::vector<Mouth> Spell(const std::string& sounds) {
    std::vector<Mouth> mouths;
    for (char sound : sounds) {
        if (!kMouths.contains(sound)) throw std::runtime_error(fmt::format("a voice cannot say '{}'", sound));
        mouths.push_back(kMouths.at(sound));
    }
    return mouths;
}

}  // namespace

Samples Synthesize(const Glide& glide, double seconds) {
    Samples sound(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] = static_cast<float>(std::sin(kTurn * phase));
        // Summing the steps keeps the wave continuous while the pitch moves; pitch times elapsed
        // time would make it jump.
        phase += PitchAt(glide, static_cast<double>(i) / kSampleRate, seconds) / kSampleRate;
    }
    return sound;
}

Samples Synthesize(const Voice& voice, double seconds) {
    const std::vector<Mouth> mouths = Spell(voice.sounds);
    std::array<Resonator, 3> resonators;
    Resonator throat;
    // The default seed repeats the same noise in every call, which keeps a recipe's bytes the
    // same.
    std::minstd_rand random;
    Samples sound(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double step = PitchAt(voice.melody, time, seconds) / kSampleRate;
        phase = std::fmod(phase + step, 1.0);
        const double growl = 1 + voice.rasp * std::sin(kTurn * kGrowlRate * time);
        const double noise = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;

        const Mouth mouth = Along(mouths, time / seconds);
        double sample = mouth.buzz * growl * Sawtooth(phase, step) + mouth.breath * noise;
        for (std::size_t k = 0; k < resonators.size(); ++k) {
            // A size of 2 halves the formants, so 'a' starts at 375 Hz instead of 750; the
            // melody's pitch stays as it is.
            sample = resonators[k].Filter(sample, mouth.formants[k] / voice.size, kBandwidths[k]);
        }
        sound[i] = static_cast<float>(throat.Filter(sample, kThroatFormant / voice.size, kThroatBandwidth));
    }
    return sound;
}

}  // namespace sound_bake
