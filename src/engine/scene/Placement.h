#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Where an object's rectangle lies in its parent's. An object's own space has its origin at its pivot.
struct Placement {
    /// The anchored position: from the anchor in the parent's rectangle to the pivot.
    Vec2 position{0};
    /// The rectangle's size, added to the span between the anchors when those lie apart.
    Vec2 size{0};
    /// Shares of the own rectangle, from its bottom left.
    Vec2 pivot{0.5F};
    /// Shares of the parent's rectangle, from its bottom left.
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 scale{1};
    /// Degrees, counter-clockwise.
    float rotation = 0;

    bool Stretches() const { return anchorMin != anchorMax; }

    /// The own rectangle, in the own space.
    Rect RectIn(const Rect& parent) const {
        const Vec2 full = parent.Size() * (anchorMax - anchorMin) + size;
        return {-full * pivot, full * (1.0F - pivot)};
    }

    /// The point of the parent's space that `position` is measured from.
    Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }

    /// From the own space to the parent's.
    Affine MatrixIn(const Rect& parent) const { return Affine::From(AnchorIn(parent) + position, rotation, scale); }

    /// The bottom left corner measured from the lower anchor, and the top right one from the upper anchor.
    Vec2 OffsetMin() const { return position - size * pivot; }
    Vec2 OffsetMax() const { return position + size * (1.0F - pivot); }
    void SetOffsets(Vec2 min, Vec2 max) {
        size = max - min;
        position = min + size * pivot;
    }
};

}  // namespace engine
