#pragma once

#include <string>
#include <vector>

#include "bake/pictures/Bitmap.h"
#include "bake/pictures/Drawing.h"

namespace bake {

/// The pixels of a drawing or of one of its parts, and where in the drawing they belong.
struct Picture {
    std::string name;
    Bitmap bitmap;
    Box box;
    Point pivot;
    Border border{};
};

/// The pictures of `drawing` in the order of its file: one for each part but the bare joints, or else the whole.
/// Throws a `BakeError` if one cannot be drawn or would not fit a page.
std::vector<Picture> Rasterize(const Drawing& drawing);

}  // namespace bake
