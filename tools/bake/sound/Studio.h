#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Recipe.h"
#include "Samples.h"

namespace sound_bake {

/// Turns recipes into sound files with abc2midi, fluidsynth and sox.
/// It works in a temporary folder of its own, so each thread needs its own studio.
class Studio {
public:
    explicit Studio(std::filesystem::path soundFont);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// Writes the clip into the folder and returns its length in seconds. The same recipe gives the same bytes.
    double Bake(const Recipe& recipe, const std::filesystem::path& folder) const;

private:
    Samples RenderMix(const Mix& layers) const;
    Samples RenderSource(const Layer& layer) const;
    Samples Play(const Tune& tune) const;
    Samples ApplyEffects(Samples sound, const std::string& effects) const;
    void RunSox(const Samples& input, const std::vector<std::string>& output, const std::string& effects) const;
    std::string Scratch(const std::string& fileName) const;

    std::filesystem::path m_soundFont;
    std::filesystem::path m_scratchFolder;
};

}  // namespace sound_bake
