/*
 * Turns the JSON table into recipes, checking each entry on the way. Recipes walks the clips;
 * ReadRecipe reads a clip's layers through ReadMix and ReadLayer, and an ingredient leads back
 * into ReadMix, so mixes can nest. Meanwhile `m_inputs` gathers the text that the clip depends on,
 * and its hash becomes the fingerprint. The readers throw bare complaints, to which Recipes adds
 * the file and the clip.
 */
#include "RecipeBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "Files.h"

namespace sound_bake {
namespace {

using nlohmann::json;

constexpr int kDrumKit = 128;  // in the table of instruments, after General MIDI's 0 to 127
constexpr double kLongestTime = 600;

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// Turns a misspelt optional field into an error; otherwise its default would be used without a
// word.
void RequireKnownFields(const json& entry, std::initializer_list<std::string_view> known) {
    Require(entry.is_object(), "expected an object, not " + entry.dump());
    for (const auto& [field, value] : entry.items()) {
        Require(std::ranges::count(known, field) > 0, fmt::format("unknown field \"{}\"", field));
    }
}

const json& Find(const json& table, const std::string& name, std::string_view kind) {
    Require(table.contains(name), fmt::format("unknown {} \"{}\"", kind, name));
    return table.at(name);
}

// The lower bound matters beyond good sense: SampleCount casts times to an unsigned count.
double ReadSeconds(const json& value) {
    const double seconds = value.get<double>();
    Require(seconds >= 0 && seconds <= kLongestTime, fmt::format("{} is not a usable time", seconds));
    return seconds;
}

std::vector<double> ReadTimes(const json& value) {
    std::vector<double> times;
    // A lone number is read as a list of one: 0.5 becomes [0.5].
    for (const json& time : value.is_array() ? value : json::array({value})) times.push_back(ReadSeconds(time));
    return times;
}

Envelope ReadEnvelope(const json& value) {
    const std::vector<double> times = ReadTimes(value);
    Require(times.size() == 3, "an envelope is [attack, hold, release]");
    const Envelope envelope{times[0], times[1], times[2]};
    // Single phases may be 0, but not all three: [0, 0.1, 0.1] is fine and lasts 0.2 seconds.
    Require(envelope.Length() > 0, "an envelope needs a length");
    return envelope;
}

// The pitches come separately because a glide keeps them under "glide" and a voice under "pitch";
// vibrato is read from the entry in both cases and is 0 at a depth of 0 if absent.
Glide ReadGlide(const json& pitches, const json& entry) {
    const auto [rate, depth] = entry.value("vibrato", std::array<double, 2>{});
    Glide glide{pitches.get<std::vector<double>>(), rate, depth};
    // The test for emptiness must come first, since an empty range has no minimum.
    Require(!glide.pitches.empty() && std::ranges::min(glide.pitches) > 0, "pitches must be above 0 Hz");
    return glide;
}

Voice ReadVoice(const json& entry) {
    Voice voice{entry.at("say"), ReadGlide(entry.at("pitch"), entry), entry.value("size", 1.0),
                entry.value("rasp", 0.0)};
    Require(!voice.sounds.empty() && voice.size > 0, "a voice needs something to say and a size above 0");
    return voice;
}

}  // namespace

RecipeBook::RecipeBook(std::filesystem::path folder) : m_folder(std::move(folder)), m_file(m_folder / "recipes.json") {
    try {
        m_table = json::parse(ReadFile(m_file));
    } catch (const json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", m_file.string(), error.what()));
    }
    // This also fails when the top level is not an object, so `m_table` is one from here on. The
    // lookups with [] in ReadIngredient and ReadNotes rely on that.
    Require(m_table.contains("clips"), m_file.string() + ": there are no \"clips\"");
}

std::vector<Recipe> RecipeBook::Recipes() {
    std::vector<Recipe> recipes;
    // A JSON object keeps its keys sorted, which gives the recipes their order.
    for (const auto& [name, entry] : m_table.at("clips").items()) {
        try {
            recipes.push_back(ReadRecipe(name, entry));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: clip \"{}\": {}", m_file.string(), name, error.what()));
        }
    }
    return recipes;
}

Recipe RecipeBook::ReadRecipe(const std::string& name, const json& entry) {
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    // The name becomes a file name, so "../puff" must not pass. An empty name needs its own test
    // because all_of is true for it.
    Require(!name.empty() && std::ranges::all_of(name, isPlain), "a name is made of letters, digits and _");
    RequireKnownFields(entry, {"layers", "effects", "loudness", "loop"});
    // Starts the text afresh for each clip and must precede ReadMix, which appends to it. The dump
    // has sorted keys and no layout, so reformatting the table does not change a fingerprint.
    m_inputs = entry.dump();

    Recipe recipe;
    recipe.name = name;
    recipe.layers = ReadMix(entry.at("layers"));
    recipe.effects = entry.value("effects", "");
    recipe.loudness = entry.at("loudness");
    if (entry.contains("loop")) recipe.loop = ReadSeconds(entry.at("loop"));
    // Only a score directly among the clip's layers counts here; one inside an ingredient leaves
    // the clip a WAV.
    recipe.compressed = std::ranges::any_of(entry.at("layers"), [](const json& it) { return it.contains("score"); });
    // Hashed only after ReadMix has added the ingredients, scores and notes; any earlier, a
    // changed score would go unnoticed.
    recipe.fingerprint = std::hash<std::string>{}(m_inputs);
    return recipe;
}

Mix RecipeBook::ReadMix(const json& layers) {
    Require(layers.is_array() && !layers.empty(), "expected a list of layers");
    Mix mix;
    for (const json& entry : layers) mix.push_back(ReadLayer(entry));
    return mix;
}

Layer RecipeBook::ReadLayer(const json& entry) {
    RequireKnownFields(entry, {"score", "notes", "on", "use", "synth", "glide", "say", "pitch", "vibrato", "size",
                               "rasp", "envelope", "effects", "gain", "at"});
    const std::size_t generated = entry.count("synth") + entry.count("glide") + entry.count("say");
    // Each count is 0 or 1, so exactly one of the six source branches below runs.
    Require(generated + entry.count("score") + entry.count("notes") + entry.count("use") == 1,
            "a layer has exactly one of score, notes, use, synth, glide and say");
    Require(generated == 0 || entry.contains("envelope"), "synth, glide and say need an envelope");

    Layer layer;
    if (entry.contains("score")) layer.source = ReadScore(entry.at("score"));
    if (entry.contains("notes")) layer.source = ReadNotes(entry);
    if (entry.contains("use")) layer.source = ReadIngredient(entry.at("use"));
    if (entry.contains("synth")) layer.source = Synth{entry.at("synth")};
    if (entry.contains("glide")) layer.source = ReadGlide(entry.at("glide"), entry);
    if (entry.contains("say")) layer.source = ReadVoice(entry);
    if (entry.contains("envelope")) layer.envelope = ReadEnvelope(entry.at("envelope"));
    layer.effects = entry.value("effects", "");
    layer.gain = entry.value("gain", 0.0);
    // Without "at" the layer sounds once, at 0 seconds.
    layer.starts = ReadTimes(entry.value("at", json(0)));
    return layer;
}

Mix RecipeBook::ReadIngredient(const std::string& name) {
    // If the table has no "ingredients", [] yields null, which contains nothing, so Find reports
    // the name as unknown.
    const json& layers = Find(m_table["ingredients"], name, "ingredient");
    // Only ingredients still being read are on the list. Should "echo" use "echo", the inner call
    // finds the name and stops the endless recursion, while using one ingredient twice side by
    // side is allowed.
    Require(std::ranges::count(m_openIngredients, name) == 0, fmt::format("ingredient \"{}\" uses itself", name));
    m_inputs += layers.dump();
    m_openIngredients.push_back(name);
    Mix mix = ReadMix(layers);
    m_openIngredients.pop_back();
    return mix;
}

Tune RecipeBook::ReadScore(const std::string& fileName) {
    Tune tune{ReadFile(m_folder / fileName)};
    m_inputs += tune.abc;
    return tune;
}

// Wraps bare notes in a tune header. At 300 quarter notes a minute a quarter lasts 0.2 seconds, so
// the sixteenth that is the unit length lasts 0.05.
Tune RecipeBook::ReadNotes(const json& entry) {
    const int instrument = Find(m_table["instruments"], entry.at("on"), "instrument");
    const std::string choice = instrument == kDrumKit ? "channel 10" : fmt::format("program {}", instrument);
    // A plain note lasts a twentieth of a second; all are equally loud and an accidental holds for its own note only.
    Tune tune{
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=300\n%%propagate-accidentals not\nK:C\n"
                    "%%MIDI {}\n%%MIDI beat 110 110 110 1\n%%MIDI chordattack 0\n{}\n",
                    choice, entry.at("notes").get<std::string>())};
    // The instrument's number stands outside the clip's entry, so the finished tune is added: a
    // renumbered instrument then changes the fingerprint too.
    m_inputs += tune.abc;
    return tune;
}

}  // namespace sound_bake
