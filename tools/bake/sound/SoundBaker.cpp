/*
 * Decides which clips are stale, bakes those in parallel and records the result. A stamp ties a
 * file name to the inputs it was baked from and to its length; Update keeps the stamps that still
 * match, and BakeAll adds one for each clip it finishes. The index is written last, because it
 * takes the lengths from the stamps.
 */
#include "SoundBaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Files.h"
#include "Studio.h"

namespace sound_bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kStampFile = ".stamps";

// Size and modification time stand in for the content, so a touched file counts as changed.
std::string VersionOf(const fs::path& file) {
    if (!fs::is_regular_file(file)) throw std::runtime_error("cannot read " + file.string());
    return fmt::format("{:x}-{:x}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

// Leaves an unchanged file alone, so its modification time stays too.
void WriteIfChanged(const fs::path& file, const json& content) {
    const std::string text = content.dump(2) + "\n";
    if (!fs::exists(file) || ReadFile(file) != text) WriteFile(file, text);
}

}  // namespace

// /proc/self/exe is the running program, so a rebuilt baker makes every clip stale.
SoundBaker::SoundBaker(const fs::path& outputResources, const fs::path& soundFont)
    : m_folder(outputResources / "Sound"),
      m_soundFont(fs::absolute(soundFont)),
      m_toolVersions(VersionOf(soundFont) + " " + VersionOf("/proc/self/exe")) {}

std::size_t SoundBaker::Update(const std::vector<Recipe>& recipes) {
    fs::create_directories(m_folder);
    Stamps earlier = ReadStamps();
    m_stamps.clear();
    // These point into `recipes`. An empty loop compares below any length, so clips without one
    // are sorted last.
    std::vector<const Recipe*> outdated;
    for (const Recipe& recipe : recipes) {
        // Extracting takes the stamp out of `earlier` whether it matches or not. What remains
        // there afterwards belongs to no recipe.
        auto stamp = earlier.extract(recipe.FileName());
        if (stamp && stamp.mapped().inputs == InputsOf(recipe) && fs::exists(m_folder / recipe.FileName())) {
            m_stamps.insert(std::move(stamp));
        } else {
            outdated.push_back(&recipe);
        }
    }
    // Only the last part of the stamped name is used, which keeps the removal inside the folder.
    for (const auto& [orphan, stamp] : earlier) fs::remove(m_folder / fs::path(orphan).filename());

    // The old stamps go first: should the bake be cut short, none of them may vouch for a file that it replaced.
    WriteStamps();
    // The long clips are started first, so that no core is left with one at the end.
    std::ranges::stable_sort(outdated, std::greater{}, &Recipe::loop);
    BakeAll(outdated);
    // Not reached if BakeAll throws; the clips finished in that run are then baked again next
    // time.
    WriteStamps();
    WriteIndex(recipes);
    return outdated.size();
}

std::string SoundBaker::InputsOf(const Recipe& recipe) const {
    return fmt::format("{:x} {}", recipe.fingerprint, m_toolVersions);
}

SoundBaker::Stamps SoundBaker::ReadStamps() const {
    if (!fs::exists(m_folder / kStampFile)) return {};
    try {
        return json::parse(ReadFile(m_folder / kStampFile)).get<Stamps>();
    } catch (const json::exception&) {
        return {};  // damaged stamps only cost a full bake
    }
}

void SoundBaker::WriteStamps() const {
    WriteIfChanged(m_folder / kStampFile, m_stamps);
}

void SoundBaker::BakeAll(const std::vector<const Recipe*>& recipes) {
    std::atomic<std::size_t> next = 0;
    std::mutex stampsMutex;
    const auto work = [&] {
        const Studio studio(m_soundFont);
        // The atomic counter hands each index to one worker only.
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            const Recipe& recipe = *recipes[i];
            try {
                const double length = studio.Bake(recipe, m_folder);
                // The lock covers just the shared map, so clips are baked side by side.
                const std::scoped_lock lock(stampsMutex);
                m_stamps[recipe.FileName()] = {InputsOf(recipe), length};
            } catch (const std::exception& error) {
                // Leaves nothing for the others to take: they finish their current clip and stop.
                next = recipes.size();
                throw std::runtime_error(fmt::format("clip \"{}\": {}", recipe.name, error.what()));
            }
        }
    };

    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // Three stale clips on eight cores get three workers, and none get none.
    std::vector<std::future<void>> workers(std::min(cores, recipes.size()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Rethrows a worker's error. The futures are destroyed before the counter and the mutex, and
    // each waits for its task, so no worker outlives what it refers to.
    for (auto& worker : workers) worker.get();
}

void SoundBaker::WriteIndex(const std::vector<Recipe>& recipes) const {
    json index = json::object();
    for (const Recipe& recipe : recipes) {
        const std::string file = recipe.FileName();
        index[recipe.name] = {{"file", "Sound/" + file}, {"length", m_stamps.at(file).length}};
    }
    WriteIfChanged(m_folder / "index.json", index);
}

}  // namespace sound_bake
