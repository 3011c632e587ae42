#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct BakeReport {
    std::vector<std::string> bakedAtlases;  // empty if all were up to date
    size_t pictures = 0;                    // this and the rest count every atlas, baked now or before
    size_t pages = 0;
    size_t textureBytes = 0;
};

/// Brings the `Atlas` folder of `output` up to date with the drawings under `resources`: the pages, their index and the
/// window's icon. Only the atlases whose drawings changed are baked again. Throws a `BakeError` at the first fault.
BakeReport BakePictures(const std::filesystem::path& resources, const std::filesystem::path& output);

}  // namespace bake
