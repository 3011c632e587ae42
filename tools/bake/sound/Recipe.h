#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sound_bake {

/// A complete ABC tune, played through the General MIDI font.
struct Tune {
    std::string abc;
};

/// A noise or wave from sox's `synth` effect.
struct Synth {
    std::string arguments;
};

/// A sine wave that slides through evenly spaced pitches.
struct Glide {
    std::vector<double> pitches;  // Hz
    double vibratoRate = 0;       // Hz
    double vibratoDepth = 0;      // semitones
};

/// A cartoon voice that slides through evenly spaced speech sounds.
struct Voice {
    std::string sounds;
    Glide melody;
    double size = 1;  // of the throat: 1 is a man, less is a child, more is a monster
    double rasp = 0;  // 0 is a clear tone, 1 a growl
};

/// Seconds of rising, staying and dying away.
struct Envelope {
    double attack = 0;
    double hold = 0;
    double release = 0;

    double Length() const { return attack + hold + release; }
};

struct Layer;
using Mix = std::vector<Layer>;

/// One source, shaped, filtered, brought to full scale, and then placed in a mix.
struct Layer {
    std::variant<Tune, Synth, Glide, Voice, Mix> source;
    std::optional<Envelope> envelope;  // always there for a synth, glide or voice: it gives them their length
    std::string effects;               // a sox effect chain
    double gain = 0;                   // dB
    std::vector<double> starts;        // seconds; the layer sounds once at each
};

/// All that is needed to make one clip.
struct Recipe {
    std::string name;
    Mix layers;
    std::string effects;          // a sox effect chain for the whole mix
    double loudness = 0;          // dBFS of the loudest tenth of a second
    std::optional<double> loop;   // seconds; what rings on past them is folded onto the start
    bool compressed = false;      // Ogg Vorbis instead of WAV
    std::size_t fingerprint = 0;  // changes with anything in the table or the scores that the clip depends on

    std::string FileName() const { return name + (compressed ? ".ogg" : ".wav"); }
};

}  // namespace sound_bake
