#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Visual.h"

namespace engine {

/// Fills its object's rectangle with a picture, or with its plain colour when it has none. A picture with borders is
/// nine-sliced. On an object of no size the picture keeps its own.
class Image : public Graphic {
public:
    enum class Mode {
        Stretch,
        /// As large as fits without changing its shape.
        Fit,
        /// Repeated at its own size, from the top left.
        Tile,
    };
    enum class Fill {
        None,
        FromLeft,
        FromBottom,
        /// From the top.
        Clockwise,
    };

    const Picture* picture = nullptr;
    Mode mode = Mode::Stretch;
    Fill fill = Fill::None;
    /// The share that a fill shows.
    float fillAmount = 1;

    static void Describe(TypeInfo& type);

    /// Gives the object the picture's size.
    void SetNativeSize();
    void Draw(const Painter& painter) override;

private:
    Rect Area() const;
    Vec2 FilledShare() const;
    void DrawSliced(const Painter& painter, const Rect& area) const;
    void DrawTiled(const Painter& painter, const Rect& area) const;
    void DrawSector(const Painter& painter, const Rect& area) const;
};

}  // namespace engine
