#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "bake/pictures/Geometry.h"

namespace bake {

/// One atlas page, no larger than its cells need.
struct PageLayout {
    Size size;
    std::map<std::size_t, Rect> cells;  // by index into the packed sizes
};

/// Lays out `sizes`, none of which may exceed a page, on few and small pages.
std::vector<PageLayout> Pack(const std::vector<Size>& sizes);

}  // namespace bake
