#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/Geometry.h"

namespace bake {

/// The left, top, right and bottom margins that nine-slicing does not stretch, in units.
using Border = std::array<double, 4>;

/// A group of a drawing that is cut out by itself.
struct Part {
    std::string id;
    std::string parent;  // empty for the rig's root
    Point pivot;
    std::optional<Box> box;  // without one, the bounds of its ink
    Border border{};
    bool hidden = false;
};

/// What an SVG file asks of the baker through its `data-` attributes; docs/art.md describes them.
struct Drawing {
    /// Reads and checks `file`, which lies under `resources`. Throws a `BakeError` if it is malformed.
    static Drawing Load(const std::filesystem::path& resources, const std::filesystem::path& file);

    std::filesystem::path file;
    std::string name;
    std::string atlas;
    double scale = 0;  // pixels per unit
    Box viewBox;
    Point pivot;
    Border border{};
    std::vector<Part> parts;
    size_t fingerprint = 0;  // changes with the text of the file and of the files that it refers to
};

}  // namespace bake
