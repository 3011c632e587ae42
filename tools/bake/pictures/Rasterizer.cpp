#include "bake/pictures/Rasterizer.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "bake/pictures/BakeError.h"

namespace bake {
namespace {

constexpr int kLongestSide = kPageSide - 2 * kMargin;
/// How far, in units, a blur may reach beyond the outline that librsvg reports.
constexpr double kBlurReach = 16;
/// The reported outline ignores clipping, so the search for ink may cover more than a page.
constexpr int kLongestSearch = 4 * kPageSide;

Pixel Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

/// Cuts the pictures out of one drawing. A layer is "#id" for a part and empty for the whole.
class Rasterizer {
public:
    explicit Rasterizer(const Drawing& drawing)
        : drawing(drawing), viewport{0, 0, drawing.viewBox.width, drawing.viewBox.height} {
        GError* error = nullptr;
        handle.reset(rsvg_handle_new_from_file(drawing.file.c_str(), &error));
        Check(error);
    }

    /// The picture of `part`, or of the whole drawing if it has no id. A bare joint has none.
    std::optional<Picture> Cut(const Part& part) const {
        const std::string layer = part.id.empty() ? "" : "#" + part.id;
        Picture picture{part.id.empty() ? drawing.name : drawing.name + "/" + part.id, Bitmap(),
                        part.box ? *part.box : AroundInk(layer), part.pivot, part.border};
        if (picture.box.width == 0) return std::nullopt;

        const double width = std::max(1.0, std::round(picture.box.width * drawing.scale));
        const double height = std::max(1.0, std::round(picture.box.height * drawing.scale));
        CheckFit(picture, width, height, part.box ? kLongestSide : kLongestSearch);
        picture.bitmap = Render(layer, picture.box, {static_cast<int>(width), static_cast<int>(height)});
        if (!part.box && !TrimToInk(picture)) return std::nullopt;
        CheckFit(picture, picture.bitmap.Width(), picture.bitmap.Height(), kLongestSide);
        picture.bitmap.Bleed();
        return picture;
    }

private:
    void Check(GError* error) const {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        if (error) throw BakeError(drawing.file, error->message);
    }

    void CheckFit(const Picture& picture, double width, double height, int limit) const {
        if (std::max(width, height) <= limit) return;
        throw BakeError(drawing.file, fmt::format("{} is {:.0f} x {:.0f} pixels; a page takes {} a side at most",
                                                  picture.name, width, height, kLongestSide));
    }

    /// A generous frame of whole pixels around the layer's ink; it has no width if the layer is empty.
    Box AroundInk(const std::string& layer) const {
        RsvgRectangle ink{}, logical{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle.get(), layer.c_str(), &viewport, &ink, &logical, &error);
        Check(error);
        if (ink.width <= 0 || ink.height <= 0) return {};
        const auto snap = [&](double units) { return std::round(units * drawing.scale) / drawing.scale; };
        return {snap(ink.x - kBlurReach), snap(ink.y - kBlurReach), snap(ink.width + 2 * kBlurReach),
                snap(ink.height + 2 * kBlurReach)};
    }

    /// Leaves one clear pixel around the ink, which keeps the outline smooth when it turns. False if there is no ink.
    bool TrimToInk(Picture& picture) const {
        const Rect ink = picture.bitmap.InkBounds();
        if (ink.width == 0) return false;
        const Rect frame{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
        picture.bitmap = picture.bitmap.Cropped(frame);
        picture.box = {picture.box.x + frame.x / drawing.scale, picture.box.y + frame.y / drawing.scale,
                       frame.width / drawing.scale, frame.height / drawing.scale};
        return true;
    }

    /// Stretches `box` to exactly `size`, so that no edge pixel is only partly covered.
    Bitmap Render(const std::string& layer, Box box, Size size) const {
        std::vector<uint32_t> argb(size.Area());
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                                size.width, size.height, size.width * sizeof(uint32_t));
        cairo_t* context = cairo_create(surface);
        cairo_scale(context, size.width / box.width, size.height / box.height);
        cairo_translate(context, -box.x, -box.y);
        GError* error = nullptr;
        rsvg_handle_render_layer(handle.get(), context, layer.empty() ? nullptr : layer.c_str(), &viewport, &error);
        cairo_destroy(context);
        cairo_surface_destroy(surface);
        Check(error);

        Bitmap bitmap(size);
        std::ranges::transform(argb, &bitmap.At(0, 0), Unpremultiply);
        return bitmap;
    }

    const Drawing& drawing;
    RsvgRectangle viewport;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

}  // namespace

std::vector<Picture> Rasterize(const Drawing& drawing) {
    const Rasterizer rasterizer(drawing);
    if (drawing.parts.empty()) return {*rasterizer.Cut({"", "", drawing.pivot, drawing.viewBox, drawing.border})};
    std::vector<Picture> pictures;
    for (const Part& part : drawing.parts) {
        if (auto picture = rasterizer.Cut(part)) pictures.push_back(std::move(*picture));
    }
    return pictures;
}

}  // namespace bake
