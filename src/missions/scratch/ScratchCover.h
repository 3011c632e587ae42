#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Touchable.h"

/// The foil over a prize, painted a pixel to a unit and shown by the `Image` beside it. Its pivot must be its middle.
class ScratchCover : public engine::Touchable {
public:
    engine::Event<const engine::Touch&> onPress;
    engine::Event<const engine::Touch&> onDrag;

    /// Paints a new foil without a clear pixel.
    void Renew();
    /// Points are on the screen.
    void BeginRub(engine::Vec2 point) { m_lastPoint = ToLocal(point); }
    /// Clears the way from the last point. A very short move is left for the next. Answers whether this rub has left
    /// most of the middle band clear.
    bool RubTo(engine::Vec2 point);
    int CountClear(int firstRow, int endRow) const;

    bool TakesDrags() const override { return true; }
    void OnPress(const engine::Touch& touch) override { onPress.Invoke(touch); }
    void OnDrag(const engine::Touch& touch) override { onDrag.Invoke(touch); }

private:
    void ClearSquare(engine::Vec2 middle);

    std::unique_ptr<engine::Texture> m_texture;
    engine::Picture m_picture;
    engine::Vec2 m_lastPoint{0};
};
