/*
 * Keeps a folder of atlases in step with a tree of drawings. The drawings are loaded and grouped
 * by atlas first, so a malformed one stops the run before any output is touched. Add then compares
 * each atlas with the record of its last bake, bakes it if they differ, and merges the record into
 * the index. Along the way it notes the files that are still wanted. Finish must come last,
 * because it deletes everything else in the folder.
 */
#include "bake/pictures/PictureBaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "bake/pictures/Atlas.h"
#include "bake/pictures/BakeError.h"
#include "bake/pictures/Rasterizer.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Spelled as Drawing::Load names a drawing: the path below the resources, without the extension.
constexpr const char* kIconDrawing = "Art/Ui/WindowIcon";

std::map<std::string, std::vector<Drawing>> LoadDrawingsByAtlas(const fs::path& resources) {
    // The order in which a directory is listed is not specified. The set sorts the files, so
    // fingerprints and input order stay the same between runs.
    std::set<fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(resources)) {
        const char first = file.filename().string().front();
        // A file with a leading underscore gets no picture of its own, but others can refer to it,
        // and its text then counts in their fingerprints.
        if (file.extension() == ".svg" && first != '_' && first != '.') files.insert(file);
    }
    std::map<std::string, std::vector<Drawing>> atlases;
    for (const fs::path& file : files) {
        Drawing drawing = Drawing::Load(resources, file);
        atlases[drawing.atlas].push_back(std::move(drawing));
    }
    return atlases;
}

/// Changes with the drawings, and whenever the baker itself has been rebuilt.
size_t Fingerprint(const std::vector<Drawing>& drawings) {
    std::error_code ignored;
    std::string text = std::to_string(fs::last_write_time("/proc/self/exe", ignored).time_since_epoch().count());
    // The name is part of the text, so renaming a drawing also bakes its atlas again.
    for (const Drawing& drawing : drawings) text += fmt::format(" {} {}", drawing.name, drawing.fingerprint);
    return std::hash<std::string>{}(text);
}

/// A file that is missing or was cut short reads as an empty object.
json ReadJson(const fs::path& file) {
    json content = json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
    return content.is_object() ? content : json::object();
}

void WriteJson(const fs::path& file, const json& content) {
    // std::endl flushes, so a failure to write shows in the stream's state before it is tested.
    if (!(std::ofstream(file) << content << std::endl)) throw BakeError(file, "cannot be written");
}

/// One pass over the output folder. Beside its pages every atlas leaves a record, `<atlas>.atlas.json`, of what it
/// holds and what it was baked from; the index is the sum of the records.
class PictureBaker {
public:
    explicit PictureBaker(const fs::path& output) : output(output), folder(output / kAtlasFolder) {
        fs::create_directories(folder);
    }

    void Add(const std::string& atlas, const std::vector<Drawing>& drawings) {
        const auto icon = std::ranges::find(drawings, kIconDrawing, &Drawing::name);
        const fs::path iconFile = folder / "icon.png";
        const fs::path recordFile = folder / (atlas + ".atlas.json");
        const size_t fingerprint = Fingerprint(drawings);
        json record = ReadJson(recordFile);
        const bool iconLost = icon != drawings.end() && !fs::exists(iconFile);
        // The order of the tests matters. An empty record yields null for the fingerprint, which
        // differs from any number, so HasAllPages is not asked for the "pages" that such a record
        // lacks.
        if (record["fingerprint"] != fingerprint || !HasAllPages(record) || iconLost) {
            fs::remove(recordFile);  // an interrupted bake must not leave the old record beside new pages
            record = BakeAtlas(atlas, drawings, output);
            record["fingerprint"] = fingerprint;
            if (icon != drawings.end()) BakeIcon(*icon, iconFile);
            // The record is written last, so one with a matching fingerprint means that the bake
            // before it ran to its end.
            WriteJson(recordFile, record);
            report.bakedAtlases.push_back(atlas);
        }
        if (icon != drawings.end()) wanted.insert(iconFile);
        // Noted for untouched atlases too, or Finish would delete their records.
        wanted.insert(recordFile);
        Merge(std::move(record));
    }

    /// Writes the index and removes what no drawing accounts for any more.
    BakeReport Finish() {
        const fs::path indexFile = folder / "index.json";
        // The index is left alone if its content is the same, which keeps its time of writing.
        if (ReadJson(indexFile) != index) WriteJson(indexFile, index);
        wanted.insert(indexFile);
        for (const fs::path& file : fs::directory_iterator(folder)) {
            // Paths are compared by spelling, so the wanted ones must be built from the same
            // output path as the folder that is listed here.
            if (!wanted.contains(file)) fs::remove(file);
        }
        report.pictures = index["pictures"].size();
        report.pages = index["pages"].size();
        return report;
    }

private:
    // Takes its own copy, since the parts are cleared to have the drawing rasterized as a whole.
    static void BakeIcon(Drawing whole, const fs::path& file) {
        whole.parts.clear();
        Rasterize(whole).front().bitmap.SavePng(file);
    }

    fs::path FileOf(const json& page) const { return output / page.at("file").get<std::string>(); }

    bool HasAllPages(const json& record) const {
        return std::ranges::all_of(record.at("pages"), [&](const json& page) { return fs::exists(FileOf(page)); });
    }

    void Merge(json record) {
        // A record counts its pages from 0, so the numbers are shifted by the pages already in the
        // index. If "cast" brought one page, page 0 of "ui" becomes 1. This must happen before the
        // record's own pages are appended.
        for (json& picture : record["pictures"])
            picture["page"] = picture["page"].get<size_t>() + index["pages"].size();
        for (const json& page : record["pages"]) {
            index["pages"].push_back(page);
            wanted.insert(FileOf(page));
            // Four bytes a pixel without compression: a page of 1024 x 512 counts as 2097152.
            report.textureBytes += page["size"][0].get<size_t>() * page["size"][1].get<size_t>() * sizeof(Pixel);
        }
        index["pictures"].update(record["pictures"]);
        index["rigs"].update(record["rigs"]);
    }

    fs::path output;
    fs::path folder;
    // All three keys exist from the start, so the index has the same shape even without drawings.
    json index{{"pages", json::array()}, {"pictures", json::object()}, {"rigs", json::object()}};
    std::set<fs::path> wanted;
    BakeReport report;
};

}  // namespace

BakeReport BakePictures(const fs::path& resources, const fs::path& output) {
    PictureBaker baker(output);
    // The map yields the atlases by name, which keeps the page numbers in the index stable.
    for (const auto& [atlas, drawings] : LoadDrawingsByAtlas(resources)) baker.Add(atlas, drawings);
    return baker.Finish();
}

}  // namespace bake
