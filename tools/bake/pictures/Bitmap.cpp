/*
 * Finds, cuts, fills and saves pictures held as one row-major array of pixels. Cropped takes a
 * frame such as the one InkBounds finds, and Bleed then gives the clear pixels a colour while
 * their alpha stays 0. Paste copies a picture into a cell of a larger bitmap, and SavePng writes
 * the array as it lies in memory.
 */
#include "bake/pictures/Bitmap.h"

#include <png.h>

#include <algorithm>

#include "bake/pictures/BakeError.h"

namespace bake {

// Right and bottom are kept one past the last ink. A lone pixel at (3, 5) gives left 3, top 5,
// right 4, bottom 6 and so a frame of 1 x 1. Right stays 0 only if no pixel has ink.
Rect Bitmap::InkBounds() const {
    int left = size.width, top = size.height, right = 0, bottom = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (At(x, y).alpha == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cropped(Rect frame) const {
    Bitmap cropped({frame.width, frame.height});
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (Contains(frame.x + x, frame.y + y)) cropped.At(x, y) = At(frame.x + x, frame.y + y);
        }
    }
    return cropped;
}

// Spreads from all ink at once, one ring of neighbours after another, so the first colour to reach
// a clear pixel comes from the nearest ink, counted in steps across and down.
void Bitmap::Bleed() {
    std::vector<bool> coloured(pixels.size());
    std::vector<int> queue;
    for (int index = 0; index < size.Area(); ++index) {
        coloured[index] = pixels[index].alpha > 0;
        if (coloured[index]) queue.push_back(index);
    }
    // The queue holds each coloured pixel once, so the walk can stop as soon as it is as long as
    // the bitmap. Without ink it is empty and nothing changes.
    for (size_t next = 0; next < queue.size() && queue.size() < pixels.size(); ++next) {
        const Pixel source = pixels[queue[next]];
        const auto spread = [&](int x, int y) {
            const int index = y * size.width + x;
            if (!Contains(x, y) || coloured[index]) return;
            pixels[index] = {source.red, source.green, source.blue, 0};
            coloured[index] = true;
            queue.push_back(index);
        };
        const int x = queue[next] % size.width, y = queue[next] / size.width;
        spread(x - 1, y);
        spread(x + 1, y);
        spread(x, y - 1);
        spread(x, y + 1);
    }
}

// The cell must be kMargin wider than the picture on each side. For a picture 5 wide in a cell 9
// wide, columns 0 to 2 read column 0 and columns 6 to 8 read column 4.
void Bitmap::Paste(const Bitmap& picture, Rect cell) {
    for (int y = 0; y < cell.height; ++y) {
        const int row = std::clamp(y - kMargin, 0, picture.Height() - 1);
        for (int x = 0; x < cell.width; ++x) {
            At(cell.x + x, cell.y + y) = picture.At(std::clamp(x - kMargin, 0, picture.Width() - 1), row);
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size.width;
    image.height = size.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The row stride of 0 tells libpng that rows follow each other without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw BakeError(file, image.message);
    }
}

}  // namespace bake
