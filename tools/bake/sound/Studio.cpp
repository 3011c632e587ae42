/*
 * Renders a recipe to a finished sound file. Bake mixes the layers, filters and levels the mix,
 * has sox encode it in the scratch folder and copies the result out. Samples are held in memory as
 * floats and pass to and from the outside programs through raw files in that folder. Those files
 * have fixed names that later renders overwrite, so each result is read back before the next
 * render starts, also when a layer holds a mix of its own.
 */
#include "Studio.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <system_error>

#include "Files.h"
#include "Process.h"
#include "Synthesis.h"

namespace sound_bake {
namespace {

constexpr double kPeakCeiling = -3.5;  // dBFS
constexpr double kEffectsPeak = -20;   // dBFS; sox clips between effects, so resonant ones need room
// The space at the end parts the 45 from the recipe's first effect, which is appended directly.
constexpr const char* kRumbleFilter = "highpass 45 ";

Samples ReadSamples(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    Samples sound(bytes.size() / sizeof(float));
    if (!sound.empty()) std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
    return sound;
}

Samples ToMono(const Samples& stereo) {
    Samples mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

}  // namespace

Studio::Studio(std::filesystem::path soundFont) : m_soundFont(std::move(soundFont)) {
    std::string folder = std::filesystem::absolute(std::filesystem::temp_directory_path() / "bake_sound.XXXXXX");
    // mkdtemp writes the real name over the X's, so the string must be writable and is stored only
    // afterwards.
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + folder);
    m_scratchFolder = folder;
}

Studio::~Studio() {
    std::error_code ignored;
    // With an error code a failed removal does not throw, which would end the program from a
    // destructor.
    std::filesystem::remove_all(m_scratchFolder, ignored);
}

double Studio::Bake(const Recipe& recipe, const std::filesystem::path& folder) const {
    Samples sound = ApplyEffects(RenderMix(recipe.layers), kRumbleFilter + recipe.effects);
    if (recipe.loop) {
        FoldIntoLoop(sound, *recipe.loop);
    } else {
        TrimEdges(sound);
    }
    // Comes after the effects because ApplyEffects replaces the mix's level with its own working
    // peak.
    SetLoudness(sound, recipe.loudness, kPeakCeiling);

    const std::string encoded = Scratch(recipe.FileName());
    if (recipe.compressed) {
        RunSox(sound, {"--compression", "6", encoded}, "");
    } else {
        RunSox(sound, {"--encoding", "signed-integer", "--bits", "16", encoded}, "");
    }
    WriteFile(folder / recipe.FileName(), ReadFile(encoded));
    return static_cast<double>(sound.size()) / kSampleRate;
}

Samples Studio::RenderMix(const Mix& layers) const {
    Samples mix;
    for (const Layer& layer : layers) {
        Samples sound = RenderSource(layer);
        if (layer.envelope) Shape(sound, *layer.envelope);
        if (!layer.effects.empty()) sound = ApplyEffects(std::move(sound), layer.effects);
        // Follows the effects, whose working peak would otherwise replace the layer's gain. The
        // sound is rendered once and added at each start, so a layer without starts is not heard.
        SetPeak(sound, layer.gain);
        for (double start : layer.starts) MixInto(mix, sound, start);
    }
    return mix;
}

Samples Studio::RenderSource(const Layer& layer) const {
    if (const auto* tune = std::get_if<Tune>(&layer.source)) return Play(*tune);
    if (const auto* mix = std::get_if<Mix>(&layer.source)) return RenderMix(*mix);

    // From here on the source has no length of its own and takes the envelope's; value() throws if
    // the layer has none.
    const double seconds = layer.envelope.value().Length();
    if (const auto* glide = std::get_if<Glide>(&layer.source)) return Synthesize(*glide, seconds);
    if (const auto* voice = std::get_if<Voice>(&layer.source)) return Synthesize(*voice, seconds);

    const std::string output = Scratch("synth.f32");
    RunSox(Samples(SampleCount(seconds)), {output},
           fmt::format("synth {} {}", seconds, std::get<Synth>(layer.source).arguments));
    return ReadSamples(output);
}

Samples Studio::Play(const Tune& tune) const {
    const std::string score = Scratch("tune.abc");
    const std::string midi = Scratch("tune.mid");
    const std::string output = Scratch("tune.f32");
    WriteFile(score, tune.abc);
    std::filesystem::remove(midi);  // a score without a tune must not replay the one before
    RunProgram({"abc2midi", score, "-o", midi}, Scratch("log"), {"Error", "Warning"});
    // The empty configuration keeps the user's own settings out of the result.
    RunProgram({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--load-config=/dev/null", "--reverb=0",
                "--chorus=0", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
                fmt::format("--sample-rate={}", kSampleRate), "--audio-file-type=raw", "--audio-file-format=float",
                "--fast-render=" + output, m_soundFont, midi},
               Scratch("log"), {"error", "not a SoundFont"});
    return ToMono(ReadSamples(output));
}

Samples Studio::ApplyEffects(Samples sound, const std::string& effects) const {
    const std::string output = Scratch("effects.f32");
    // Brings the peak to a tenth of full scale (10^(-20/20) = 0.1). The incoming level is lost, so
    // callers set theirs afterwards.
    SetPeak(sound, kEffectsPeak);
    RunSox(sound, {output}, effects);
    return ReadSamples(output);
}

void Studio::RunSox(const Samples& input, const std::vector<std::string>& output, const std::string& effects) const {
    const std::string inputFile = Scratch("input.f32");
    WriteFile(inputFile, {reinterpret_cast<const char*>(input.data()), input.size() * sizeof(float)});

    // -R seeds the noise and the Ogg stream number the same way every time.
    std::vector<std::string> command{
        "sox", "-R", "--no-dither", "--no-glob", "--rate", std::to_string(kSampleRate), "--channels", "1", inputFile};
    // sox applies format options to the file named after them: the raw input's rate and channels
    // stand before it, and the output's options before its path.
    command.insert(command.end(), output.begin(), output.end());
    // Up to the first effect that it knows, sox takes words for file names: a misspelt one would be written to.
    std::istringstream words("channels 1 " + effects);
    // Splits at whitespace and knows no quotes, so an effect's argument cannot contain a space.
    for (std::string word; words >> word;) command.push_back(word);
    RunProgram(std::move(command), Scratch("log"), {"FAIL"});
}

std::string Studio::Scratch(const std::string& fileName) const {
    return m_scratchFolder / fileName;
}

}  // namespace sound_bake
